/*
 * Puts each new message in a fresh record held by com, then appends it.
 */
#include "framework/comments.h"

TList<ment> comments;
std::shared_ptr<ment> com;

int AddComment(const std::string& text, int value) {
    com = std::make_shared<ment>();
    com->txt = text;
    com->tick = 0;
    com->c = value;
    ListAddLast(comments, com);
    return 0;
}
