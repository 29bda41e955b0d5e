// Copies, instantiations, resets and synchronisations that tell mechanical features their partners.

#include "Kivaform/QORZvrServices/QORMechanicalInstanciateServices.h"

#include <new>

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORSpecObjServices.h"
#include "Host/Modeler/CopyPaste/QORIMechanicalInstanciate.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"

namespace {

// Wraps the host's copy, instantiation, reset and synchronisation calls so that the objects they
// touch learn their partner through SetPartner. The copying services run the host call first and
// then read the pairs it left in an association table, either the caller's or one made for the
// call. The reset reads its table the other way round, and the synchronisation uses no table but
// walks the feature's descendants and their references. A notification that carries an object
// closes the set.
constexpr const char* kSource = "Kivaform/QORZvrServices/src/QORMechanicalInstanciateServices";

/// The source lines that each service reports for its empty input and for the table it could not make.
struct RaiseLines {
  int input;
  int table;
};
constexpr RaiseLines kCloneLines{127, 136};
constexpr RaiseLines kInstanciateLines{73, 82};
constexpr RaiseLines kForCopyLines{183, 192};

// An object that does not answer QORIMechanicalInstanciate is passed over without an error, so
// callers may hand in whatever a table pairs.
void TellPartner(const QORBaseUnknown_var& told, const QORBaseUnknown_var& partner) {
  if (const auto instanciate = As<QORIMechanicalInstanciate>(told)) instanciate->SetPartner(partner);
}

/// The caller's table, or a local one made for the call.
class AssociationTable {
 public:
  // A given table is only borrowed. Otherwise one is allocated with the nothrow form, so that a
  // failed allocation shows up as null and is reported through QORMfRaise with the service's own
  // line instead of as std::bad_alloc.
  AssociationTable(QORBaseUnknown_Associations* given, int line) : table_(given) {
    if (table_) return;
    local_.reset(new (std::nothrow) QORBaseUnknown_Associations);
    if (!local_) QORMfRaise<QORMfErrNullPointerAccess>(QORRaiseSite::General, kSource, line, L"Mapping_Table");
    table_ = local_.get();
  }
  QORBaseUnknown_Associations* Get() const { return table_; }
  /// Tells each object made the object it was made from.
  void TellMade() const {
    // Positions start at 1. The made object is read by position and then serves as the key to find
    // its source: for A copied to B, B gets SetPartner(A). The loop covers the whole table, so
    // pairs that a caller's table held before the call are told as well.
    for (int position = 1; position <= table_->Size(); ++position) {
      const QORBaseUnknown_var made = table_->IsAssociatedTo(position);
      TellPartner(made, table_->WasAssociatedTo(made.Get()));
    }
  }

 private:
  // The table to work with in both cases; local_ stays null when the caller gave one.
  QORBaseUnknown_Associations* table_ = nullptr;
  // Owns only a table made here, which goes away with this object; a caller's table is not
  // deleted.
  std::unique_ptr<QORBaseUnknown_Associations> local_;
};

// Common sequence of the list services. `copy` is the host function, which receives the table and
// fills it, so the partner pass has to come after it.
template <class Copy>
std::unique_ptr<QORListValQORISpecObject_var> CopyAndTell(QORListValQORISpecObject_var* initialList,
                                                          const QORIContainer_var& destination,
                                                          QORBaseUnknown_Associations* associations,
                                                          const RaiseLines& lines, Copy copy) {
  if (!initialList) QORMfRaise<QORMfErrNullPointerAccess>(QORRaiseSite::General, kSource, lines.input, L"InitialList");
  const AssociationTable table(associations, lines.table);
  auto made = copy(initialList, destination, table.Get());
  table.TellMade();
  return made;
}

}  // namespace

std::unique_ptr<QORListValQORISpecObject_var> QORMechanicalInstanciateServices::MechanicalCloneByList(
    QORListValQORISpecObject_var* initialList, const QORIContainer_var& destination,
    QORBaseUnknown_Associations* associations) {
  return CopyAndTell(initialList, destination, associations, kCloneLines, CloneByList);
}

std::unique_ptr<QORListValQORISpecObject_var> QORMechanicalInstanciateServices::MechanicalInstanciateByList(
    QORListValQORISpecObject_var* initialList, const QORIContainer_var& destination,
    QORBaseUnknown_Associations* associations) {
  return CopyAndTell(initialList, destination, associations, kInstanciateLines, InstanciateByList);
}

// Same sequence as CopyAndTell for a single instance; the name and the mode go to the host call
// unchanged.
QORBaseUnknown_var QORMechanicalInstanciateServices::MechanicalInstanciateForCopy(
    const QORISpecObject_var& instance, const QORUnicodeString& name, const QORIContainer_var& destination,
    const char* mode, QORBaseUnknown_Associations* associations) {
  if (!instance)
    QORMfRaise<QORMfErrNullPointerAccess>(QORRaiseSite::General, kSource, kForCopyLines.input, L"instance");
  const AssociationTable table(associations, kForCopyLines.table);
  QORBaseUnknown_var made = InstanciateForCopy(instance, name, destination, mode, table.Get());
  // Tells every pair in the table, not just the returned object, so whatever else the host call
  // paired gets its partner too.
  table.TellMade();
  return made;
}

void QORMechanicalResetServices::MechanicalResetByList(QORListValQORISpecObject_var* list,
                                                       QORListValQORISpecObject_var* references) {
  std::unique_ptr<QORBaseUnknown_Associations> table(new (std::nothrow) QORBaseUnknown_Associations);
  // Unlike in the copying services, a table that cannot be allocated is no error: the reset still
  // runs with a null table, and only the partner pass is lost.
  if (!table) {
    ResetByList(list, references, nullptr);
    return;
  }
  ResetByList(list, references, table.get());
  // The table pairs each reference with the feature reset to it: the feature is the one told.
  for (int position = 1; position <= table->Size(); ++position) {
    const QORBaseUnknown_var reference = table->IsAssociatedTo(position);
    // The lookup mirrors TellMade: there the object found by position is told, here it is the
    // partner.
    TellPartner(table->WasAssociatedTo(reference.Get()), reference);
  }
}

void QORMechanicalSmartSynchroServices::QORMechanicalSmartSynchro(const QORISpecObject* feature,
                                                                  QORListValQORISpecAttribute_var* attributes,
                                                                  int descendants,
                                                                  QORListValQORISpecAttribute_var* kept, int add,
                                                                  int rebuild) {
  // Runs first, so that the references read below are the ones the synchronisation left. A null
  // feature still reaches this call and only skips the partner pass.
  QORSpecSmartSynchro(feature, attributes, descendants, kept, add, rebuild);
  if (!feature) return;
  // Asking an object for an interface does not change it.
  auto* object = const_cast<QORBaseUnknown*>(static_cast<const QORBaseUnknown*>(feature));
  const auto tree = As<QORIDescendants>(object);
  if (!tree) return;
  for (const QORISpecObject_var& descendant : tree->GetAllChildren("QORISpecObject")) {
    const QORISpecObject_var reference = descendant->GetReference();
    // A descendant without a reference gets no SetPartner call, so this pass never clears a
    // partner.
    if (reference) TellPartner(descendant, reference);
  }
}

QORMechanicalNotification::QORMechanicalNotification(QORBaseUnknown_var object) : object_(std::move(object)) {}

QORMechanicalNotification::QORMechanicalNotification(const QORMechanicalNotification& other)
    : QORNotification(other), object_(other.object_) {}

QORMechanicalNotification& QORMechanicalNotification::operator=(const QORMechanicalNotification& other) {
  // The base part has to be assigned explicitly, since a hand-written assignment operator does not
  // do it by itself.
  QORNotification::operator=(other);
  object_ = other.object_;
  return *this;
}

QORMechanicalNotification::~QORMechanicalNotification() = default;
