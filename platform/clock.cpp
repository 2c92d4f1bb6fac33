// Millisecond clock and the local date and time as text.
#include <cstdio>

#include "platform/backend.h"
#include "platform/platform.h"

// Passes the millisecond clock and delays straight to the backend, and builds both date and time
// text from one local time reading inside CurrentDateTime.
int MilliSecs() { return plat::backend_millisecs(); }

void Delay(int ms) {
    if (ms < 0) ms = 0;
    plat::backend_delay(ms);
}

void CurrentDateTime(std::string& date, std::string& time) {
    static const char* const months[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    int y = 0, mo = 1, d = 1, h = 0, mi = 0, s = 0;
    plat::backend_localtime(y, mo, d, h, mi, s);
    // Keeps the table index in range: a month of 0 or 13 becomes 1 and prints as Jan instead of
    // reading past the array.
    if (mo < 1 || mo > 12) mo = 1;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%02d %s %04d", d, months[mo - 1], y);
    date = buf;
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", h, mi, s);
    time = buf;
}

std::string CurrentDate() {
    std::string d, t;
    CurrentDateTime(d, t);
    return d;
}

std::string CurrentTime() {
    std::string d, t;
    CurrentDateTime(d, t);
    return t;
}
