// A duplicator: the features to copy, the part container, and the inputs with their roles.

#include "Kivaform/QORZvrServices/QORZvrDuplicateObject.h"

#include <string>

#include "Host/Runtime/QORMsgCatalog.h"

// Holds what a duplicator works on: the features to copy, the inputs and the roles of the inputs,
// each list allocated only when it is first set. List setters refill the object's own lists and
// list getters hand out new ones, so no list is shared with a caller. Indexed access starts at 1
// and checks its range. A process-wide counter gives each new duplicator a numbered default alias.
QOR_REGISTER(QORZvrDuplicateObject).Component("Kivaform").Answers<QORIUdfTemplate>();

namespace {

/// Duplicators made in the process; each takes the next number into its name.
int madeDuplicators = 0;

// The caller owns the copy. Null stays null, so a list that was never set can be told from an
// empty one.
template <class T>
std::unique_ptr<QORList<T>> CopyOf(const std::unique_ptr<QORList<T>>& list) {
  return list ? std::make_unique<QORList<T>>(*list) : nullptr;
}

/// `list` made when absent, emptied otherwise.
template <class T>
QORList<T>& Fresh(std::unique_ptr<QORList<T>>& list) {
  if (list)
    list->RemoveAll();
  else
    list = std::make_unique<QORList<T>>();
  return *list;
}

}  // namespace

QORZvrDuplicateObject::QORZvrDuplicateObject() {
  // Counted up before use, so the third duplicator of the process gets the catalog text followed
  // by ".3". Destroying one does not lower the counter.
  ++madeDuplicators;
  alias_ = QORMsgCatalog::BuildMessage("KivoNLS", "DuplicateSel", nullptr, 0, QORUnicodeString());
  alias_.Append(QORUnicodeString("."));
  alias_.Append(QORUnicodeString(std::to_string(madeDuplicators).c_str()));
}

QORZvrDuplicateObject::~QORZvrDuplicateObject() { Reset(); }

void QORZvrDuplicateObject::SetListToDuplicate(const QORListValQORBaseUnknown_var* objects) {
  // Made or emptied before the null test, so a null argument leaves an empty list and not an
  // absent one.
  auto& list = Fresh(toDuplicate_);
  if (!objects) return;
  for (const auto& object : *objects) list.Append(As<QORISpecObject>(object));
}

void QORZvrDuplicateObject::SetListToDuplicate(const QORListValQORISpecObject_var* features) {
  auto& list = Fresh(toDuplicate_);
  if (features) list.Append(*features);
}

void QORZvrDuplicateObject::AddListToDuplicate(const QORListValQORISpecObject_var* features) {
  // Adding needs a list made by SetListToDuplicate; before that, or after Reset, the call does
  // nothing.
  if (!toDuplicate_ || !features) return;
  toDuplicate_->Append(*features);
  // Works on the whole list, so repeated features that SetListToDuplicate let in disappear here
  // too.
  toDuplicate_->RemoveDuplicates();
}

std::unique_ptr<QORListValQORBaseUnknown_var> QORZvrDuplicateObject::GetListToDuplicate() const {
  // Null means never set or reset, which differs from a list set to nothing; IsEmpty treats both
  // alike.
  if (!toDuplicate_) return nullptr;
  auto objects = std::make_unique<QORListValQORBaseUnknown_var>();
  for (const auto& feature : *toDuplicate_) objects->Append(QORBaseUnknown_var(feature));
  return objects;
}

bool QORZvrDuplicateObject::IsEmpty() const { return !toDuplicate_ || toDuplicate_->IsEmpty(); }

void QORZvrDuplicateObject::SetListInputs(const QORListValQORBaseUnknown_var* inputs) {
  // Null keeps the current inputs, whereas SetListToDuplicate empties its list in that case.
  if (inputs) Fresh(inputs_).Append(*inputs);
}

void QORZvrDuplicateObject::SetListInputsRole(const QORListValQORUnicodeString* roles) {
  if (roles) Fresh(roles_).Append(*roles);
}

std::unique_ptr<QORListValQORBaseUnknown_var> QORZvrDuplicateObject::GetListInputs() const { return CopyOf(inputs_); }

std::unique_ptr<QORListValQORUnicodeString> QORZvrDuplicateObject::GetListInputsRole() const { return CopyOf(roles_); }

void QORZvrDuplicateObject::GetInputsNumber(int& count) const { count = inputs_ ? inputs_->Size() : 0; }

void QORZvrDuplicateObject::GetInput(int index, QORBaseUnknown_var& input) const {
  // With three inputs, indexes 0 and 4 both give null. The argument is overwritten either way, so
  // no earlier value survives.
  input = inputs_ && index >= 1 && index <= inputs_->Size() ? (*inputs_)[index] : QORBaseUnknown_var();
}

void QORZvrDuplicateObject::GetInputRole(int index, QORUnicodeString& role) const {
  role = roles_ && index >= 1 && index <= roles_->Size() ? (*roles_)[index] : QORUnicodeString();
}

void QORZvrDuplicateObject::SetInputRole(int index, const QORUnicodeString& role) {
  // Replaces an existing role only; an index past the end does not lengthen the list.
  if (roles_ && index >= 1 && index <= roles_->Size()) (*roles_)[index] = role;
}

void QORZvrDuplicateObject::GetPrtContainer(QORIPrtContCCPManagement_var& manager) const {
  manager = QORIPrtContCCPManagement_var(manager_);
}

void QORZvrDuplicateObject::Reset() {
  // The lists become absent, not empty, so their getters answer null afterwards. The alias and the
  // container are kept.
  toDuplicate_.reset();
  inputs_.reset();
  roles_.reset();
}
