// Linked lists of records: append, remove by identity, clear, a walk that
// survives removing any element (the current one included) or appending
// during the walk, and a stable sort.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <vector>

template <class T>
class TList {
public:
    using Ptr = std::shared_ptr<T>;

    void AddLast(Ptr p) { items_.push_back(std::move(p)); ++count_; ++changes_; }
    void AddFirst(Ptr p) { items_.push_front(std::move(p)); ++count_; ++changes_; }

    // Removes the first entry holding `p`. While a walk runs the entry is
    // only blanked and erased when the last walk ends, so every walker's
    // position stays valid.
    bool Remove(const T* p) {
        if (!p) return false;
        // The usual case, removing the element a walk stands on, is O(1).
        if (walkers_ > 0 && current_ != items_.end() && current_->get() == p) {
            Erase(current_);
            return true;
        }
        for (auto it = items_.begin(); it != items_.end(); ++it) {
            if (it->get() == p) {
                Erase(it);
                return true;
            }
        }
        return false;
    }
    bool Remove(const Ptr& p) { return Remove(p.get()); }

    // Removes every element for which pred(element) holds, in one pass.
    // Returns how many went.
    template <class Pred>
    size_t RemoveIf(Pred pred) {
        size_t removed = 0;
        for (auto it = items_.begin(); it != items_.end();) {
            auto here = it++;
            if (*here && pred(**here)) {
                Erase(here);
                ++removed;
            }
        }
        return removed;
    }

    void Clear() {
        if (walkers_ == 0) {
            items_.clear();
        } else {
            for (auto& e : items_) e.reset();
            dirty_ = true;
        }
        count_ = 0;
        ++changes_;
    }

    size_t Count() const { return count_; }
    // Counts every change of membership or order (adding, removing,
    // clearing, sorting), so a cache of the list can tell when it is stale.
    unsigned long long Changes() const { return changes_; }
    bool Empty() const { return count_ == 0; }

    Ptr First() const {
        for (auto& e : items_) if (e) return e;
        return nullptr;
    }
    Ptr Last() const {
        for (auto it = items_.rbegin(); it != items_.rend(); ++it) if (*it) return *it;
        return nullptr;
    }

    // Calls f on every element in order. Elements appended during the walk
    // are visited; removed ones are skipped.
    template <class F>
    void ForEach(F&& f) {
        // Ends the walk even when f throws.
        struct Walk {
            TList& l;
            explicit Walk(TList& list) : l(list) { ++l.walkers_; }
            ~Walk() {
                if (--l.walkers_ == 0 && l.dirty_) l.Compact();
            }
        } walk(*this);
        for (auto it = items_.begin(); it != items_.end(); ++it) {
            if (!*it) continue;
            Ptr cur = *it;  // keeps the record alive while f runs
            current_ = it;
            f(cur);
            current_ = items_.end();  // a nested walk may have moved it
        }
    }

    // Stable merge sort; `less(a, b)` true when a goes before b. An element
    // moves ahead of an earlier one only when less(later, earlier) holds, so
    // equal elements keep their order, and a comparison that is not a strict
    // ordering still ends in a permutation of the list.
    template <class Less>
    void Sort(Less less) {
        if (walkers_ == 0) Compact();
        ++changes_;
        items_.sort([&](const Ptr& a, const Ptr& b) {
            if (!a || !b) return false;
            return less(*a, *b);
        });
    }

    // Snapshot of the live elements, for indexed access.
    std::vector<Ptr> ToVector() const {
        std::vector<Ptr> v;
        v.reserve(count_);
        for (auto& e : items_) if (e) v.push_back(e);
        return v;
    }

private:
    void Erase(typename std::list<Ptr>::iterator it) {
        if (!*it) return;
        --count_;
        ++changes_;
        if (walkers_ == 0) {
            items_.erase(it);
        } else {
            it->reset();
            dirty_ = true;
        }
    }
    void Compact() {
        items_.remove_if([](const Ptr& p) { return !p; });
        dirty_ = false;
    }

    std::list<Ptr> items_;
    // The element the innermost walk stands on (end() when none); entries
    // are only blanked during walks, so it stays valid.
    typename std::list<Ptr>::iterator current_ = items_.end();
    size_t count_ = 0;
    unsigned long long changes_ = 0;
    int walkers_ = 0;
    bool dirty_ = false;
};

// The names the game code uses.
template <class T> void ListAddLast(TList<T>& l, std::shared_ptr<T> p) { l.AddLast(std::move(p)); }
template <class T> void ListRemove(TList<T>& l, const T* p) { l.Remove(p); }
template <class T> void ClearList(TList<T>& l) { l.Clear(); }
