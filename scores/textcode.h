// Text scrambling without a key, and run-length coding of texts.
#pragma once

#include <string>

std::string XorEncrypt(const std::string& text);
std::string XorDecrypt(const std::string& text);
// Pairs of a count letter ("A".."Z" for 1..26, "a".."z" for 27..52) and the
// run's character; a blank after every tenth pair but the last.
std::string OSVrunch(const std::string& text);
std::string OuSVrunch(const std::string& code);
