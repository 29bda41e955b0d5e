#pragma once
// Journals of domains read from journals of cells: which domain of a result comes from which domains of
// the operands, for a naming graph that follows domains as well as cells.

#include <memory>

#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORRZLJournalList.h"

class QORSoftwareConfiguration;

class QORPGMTopJournalTools {
 public:
  QORPGMTopJournalTools() = delete;

  /// A new journal, owned by the caller in `domains`, of the domains of `result` against those of `inputs`, read from
  /// the journal of their cells: a domain that an input holds too is kept (27); any other is created (21) from the
  /// input domains that hold an ancestor of one of its cells, or from nothing; an input domain that is neither kept nor
  /// the parent of one is deleted (26). 0 on success; 1 without a result or a cell journal, `domains` empty then.
  static int ComputeJournalOfDomains(const QORListPtrQORBody& inputs, const QORBody* result,
                                     const QORRZLJournalList* cells, std::unique_ptr<QORRZLJournalList>& domains,
                                     QORSoftwareConfiguration* configuration = nullptr);
};
