// The journal checker: whether a journal accounts for the cells of an operation, and whether it throws on a fault.

#include "Host/Kernel/QORPGMTopCheckJournal.h"

#include <algorithm>
#include <ostream>
#include <set>
#include <vector>

#include "Host/Kernel/QORCell.h"
#include "Host/Kernel/QORKernelError.h"
#include "Host/Kernel/QORRZLJournalItem.h"
#include "Host/Kernel/QORRZLJournalList.h"

namespace {

// One level for all checkers, read when Run() ends, so a change also reaches checkers already
// made. Other levels than kThrowingLevel can be set and read back, but do not make Run() throw.
int throwLevel = 0;
constexpr int kThrowingLevel = 2;

// Checks a journal in both directions: the result's cells must come from an order or an operand,
// and so must the objects that orders start from. All operands must be added before Run(), since a
// missing one turns the cells it holds into faults.
class TopCheckJournal : public QORIPGMTopCheckJournal {
 public:
  // The journal, the result and the streams are held as plain pointers and must outlive the
  // checker, as must the operands added later; only the name is its own.
  TopCheckJournal(QORRZLJournalList* journal, const QORBody* result, std::string name, std::ostream* report,
                  std::ostream* details)
      : journal_(journal), result_(result), name_(std::move(name)), report_(report), details_(details) {}

  void AddBody(const QORBody* body, QORTopCheckJournalType) override {
    if (body) bodies_.push_back(body);
  }
  void AddGeometry(const QORGeometry* geometry, QORTopCheckJournalType) override {
    if (geometry) geometries_.insert(geometry);
  }
  // Turns the summary line on or off; the lines for single faults go to the report stream either
  // way.
  void SetOutputMode(int, int details) override { withDetails_ = details != 0; }

  int Run() override {
    const std::vector<QORRZLJournalItem*> items = journal_->GetItems();
    std::set<const QORGeometry*> made;
    // Gathered over the whole journal before any check, so an order may start from an object that
    // another order makes, wherever the two stand in the list.
    for (const QORRZLJournalItem* item : items)
      for (const QORGeometry* last : item->GetLastObjs()) made.insert(last);
    int faults = CheckResult(made) + CheckInputs(items, made);
    if (details_ && withDetails_)
      *details_ << name_ << ": " << items.size() << " orders, " << bodies_.size() + geometries_.size() << " operands, "
                << faults << " faults\n";
    // Comes after the summary is written, so that the text is out even when the run ends in a
    // throw.
    if (faults > 0 && throwLevel == kThrowingLevel)
      QORThrowKernelError(__FILE__, __LINE__, "TopCheckJournalKO", {QORUnicodeString(name_.c_str())});
    return faults;
  }

 private:
  // An object counts when it was added by itself or is a cell of an added body. Cells kept
  // unchanged pass this way without an order.
  bool InAnOperand(const QORGeometry* object) const {
    if (geometries_.count(object)) return true;
    const auto* cell = CellOf(object);
    return cell && std::any_of(bodies_.begin(), bodies_.end(),
                               [&](const QORBody* body) { return body->ContainsCell(cell) != 0; });
  }

  void Fault(const char* what, const QORGeometry* object) {
    if (report_) *report_ << name_ << ": " << what << " (tag " << object->GetTag() << ")\n";
  }

  /// The cells of the result's highest dimension that no order accounts for and no operand holds.
  int CheckResult(const std::set<const QORGeometry*>& made) {
    // Starts at faces, so a solid is checked by its faces and not its volumes. A body of edges
    // alone goes down to 1, one of lone vertices to 0, and an empty one has nothing to check and
    // no faults.
    short dimension = 2;
    while (dimension > 0 && result_->GetNbCells(dimension) == 0) --dimension;
    int faults = 0;
    for (QORCell* cell : result_->GetAllCells(dimension))
      if (!made.count(cell) && !InAnOperand(cell)) {
        Fault("a cell of the result comes from no order and no operand", cell);
        ++faults;
      }
    return faults;
  }

  /// The first objects of orders that no order made and no operand holds.
  int CheckInputs(const std::vector<QORRZLJournalItem*>& items, const std::set<const QORGeometry*>& made) {
    int faults = 0;
    // Counted for each order: an unknown object that starts two orders makes two faults.
    for (const QORRZLJournalItem* item : items)
      for (const QORGeometry* first : item->GetFirstObjs())
        if (!made.count(first) && !InAnOperand(first)) {
          Fault("an order starts from an object of no operand", first);
          ++faults;
        }
    return faults;
  }

  QORRZLJournalList* journal_;
  const QORBody* result_;
  std::string name_;
  std::ostream* report_;
  std::ostream* details_;
  bool withDetails_ = true;
  std::vector<const QORBody*> bodies_;
  std::set<const QORGeometry*> geometries_;
};

}  // namespace

void QORIPGMTopCheckJournal::SetThrowOnError(int level) { throwLevel = level; }
void QORIPGMTopCheckJournal::UnsetThrowOnError() { throwLevel = 0; }
int QORIPGMTopCheckJournal::GetThrowOnError() { return throwLevel; }

std::unique_ptr<QORIPGMTopCheckJournal> QORPGMCreateTopCheckJournal(void*, QORGeoFactory*, QORTopData* data,
                                                                    const QORBody* finalBody, const std::string& name,
                                                                    int, std::ostream* report, std::ostream* details,
                                                                    int, int, int, int) {
  // Run() uses the journal and the result without testing them, so no checker is made when either
  // is null; the caller must be ready for a null return.
  if (!data || !data->GetJournal() || !finalBody) return nullptr;
  return std::make_unique<TopCheckJournal>(data->GetJournal(), finalBody, name, report, details);
}
