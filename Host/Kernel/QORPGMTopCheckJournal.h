#pragma once
// The checker of a topological journal: it tells whether the journal of an operation accounts for the
// operation's result, given the operands that the operation took in.

#include <iosfwd>
#include <memory>
#include <string>

#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORGeometry.h"
#include "Host/Kernel/QORTopData.h"

/// How an operand was registered: as one that the operation copied, or as one it read.
enum QORTopCheckJournalType : int { QORTopCheckJournalRead = 32, QORTopCheckJournalCopied = 33 };

/// Checks that every cell of the result's highest dimension is made, modified or kept by an order of the
/// journal, or lies in an operand; and that every first object of an order that no order made lies in an
/// operand. Faults are written to the report stream, the counts to the details stream.
class QORIPGMTopCheckJournal {
 public:
  virtual ~QORIPGMTopCheckJournal() = default;

  virtual void AddBody(const QORBody* body, QORTopCheckJournalType type) = 0;
  virtual void AddGeometry(const QORGeometry* geometry, QORTopCheckJournalType type) = 0;
  /// Mode 0 writes the faults only; `details` 1 adds the counts.
  virtual void SetOutputMode(int mode, int details) = 0;
  /// The number of faults found. With the throw-on-error level at 2, a fault throws a kernel error instead.
  virtual int Run() = 0;

  /// The process-wide level at which a run throws on a fault: 2 throws, any other level reports.
  static void SetThrowOnError(int level);
  static void UnsetThrowOnError();
  static int GetThrowOnError();
};

/// A checker of the journal that the data carries against the final body; the operator and the factory are
/// kept for callers and not read. Null without data, journal or final body. The streams, when given, stay the
/// caller's.
std::unique_ptr<QORIPGMTopCheckJournal> QORPGMCreateTopCheckJournal(
    void* topOperator, QORGeoFactory* factory, QORTopData* data, const QORBody* finalBody, const std::string& name,
    int level, std::ostream* report, std::ostream* details, int reportOwned, int detailsOwned, int light, int webPage);
