#pragma once
// A journal that counts how many of its kind have been destroyed, for tests of who frees a journal handed
// over.

#include "Host/Kernel/QORRZLJournalList.h"

class CountedJournal : public QORRZLJournalList {
 public:
  using QORRZLJournalList::QORRZLJournalList;
  ~CountedJournal() override { ++destroyed; }

  static inline int destroyed = 0;
};
