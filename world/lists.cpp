/*
 * Holds the program's six record lists, each beside its current-record pointer.
 */
#include "world/lists.h"

TList<lete> complete;  std::shared_ptr<lete> comp;
TList<lash> splash;    std::shared_ptr<lash> sp;
TList<ck>   sucks;     std::shared_ptr<ck>   su;
TList<let>  bullets;   std::shared_ptr<let>  bul;
TList<icle> particles; std::shared_ptr<icle> part;
TList<die>  baddies;   std::shared_ptr<die>  bad;

// The current-record pointers are not reset here, so a record one still holds outlives the
// clearing.
void CreateRecordLists() {
    ClearList(complete);
    ClearList(splash);
    ClearList(sucks);
    ClearList(bullets);
    ClearList(particles);
    ClearList(baddies);
}
