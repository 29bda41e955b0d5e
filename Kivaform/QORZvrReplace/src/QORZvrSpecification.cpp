// The generic edit specification of one feature: its inputs, its literals collected on first demand, and the
// cleaning of broken product inputs.

#include "Kivaform/QORZvrReplace/QORZvrSpecification.h"

#include "Host/Documents/QORIContainer.h"
#include "Host/Features/QORIAlias.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Knowledge/QORIParmPublisher.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORMfImport/QORZvrDatumServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrBRepAttributeServices.h"
#include "Kivaform/QORZvrReplace/src/QORZvrGenericEditSupport.h"

QOR_REGISTER(QORZvrSpecification)
    .Kind(1)
    .Base("QORIZviSpecification")
    .LateType("QORNull")
    .Component("Kivaform")
    .Answers<QORIZviSpecification>()
    .Creatable();

namespace {

constexpr const char* kSourceFile = "Kivaform/QORZvrReplace/src/QORZvrSpecification";
constexpr int kGetInputLine = 351;
constexpr const char* kProductInput = "PrdInput";
constexpr unsigned char kEditableDatum = 1;
constexpr int kRecursiveVisit = 1;

HRESULT NoMatchingInput() {
  return QORZvrGenericEdit::RaiseInputError(QORZvrGenericEdit::NoMatchingInput, "MfErrGenericEditNoMatchingInput",
                                            kSourceFile, kGetInputLine);
}

// A null input, or one whose identifier cannot be read, matches nothing.
bool HasIdentifier(const QORIZviInput_var& input, const QORUnicodeString& identifier) {
  QORUnicodeString name;
  return input && SUCCEEDED(input->GetIdentifier(name)) && name == identifier;
}

}  // namespace

QORZvrSpecification::QORZvrSpecification() {}

QORZvrSpecification::QORZvrSpecification(const QORBaseUnknown_var& associated) : associated_(associated) {}

// An input may still be held elsewhere after this, so each one is told to drop its replace object
// before the list goes.
QORZvrSpecification::~QORZvrSpecification() {
  if (inputs_)
    for (const QORBaseUnknown_var& entry : *inputs_)
      if (const auto input = As<QORIZviInput>(entry)) input->Reset();
  inputs_.reset();
  literals_.reset();
}

// The object is kept as it was given and resolved on each call. Literals and cleaning work on the
// unresolved one instead.
HRESULT QORZvrSpecification::GetAssociatedObject(QORBaseUnknown_var& object) {
  return QORZvrGenericEdit::ResolvePointedObject(associated_, object);
}

// The identifier is the alias of the resolved object. With no alias, or an empty one, the call
// fails and leaves the caller's string untouched.
HRESULT QORZvrSpecification::GetIdentifier(QORUnicodeString& identifier) {
  QORBaseUnknown_var object;
  if (FAILED(GetAssociatedObject(object))) return E_FAIL;
  const auto alias = As<QORIAlias>(object);
  const QORUnicodeString name = alias ? alias->GetAlias() : QORUnicodeString();
  if (name.IsEmpty()) return E_FAIL;
  identifier = name;
  return S_OK;
}

HRESULT QORZvrSpecification::GetListOfInputs(QORListValQORBaseUnknown_var& inputs) {
  if (!inputs_) return E_FAIL;
  for (const QORBaseUnknown_var& input : *inputs_) inputs.Append(input);
  // Inputs are appended, so the caller's list must start empty: with 2 entries already there and 3
  // inputs, the sizes are 5 and 3 and the answer is E_FAIL, although the inputs were added.
  return inputs.Size() == inputs_->Size() ? S_OK : E_FAIL;
}

HRESULT QORZvrSpecification::GetInput(const QORUnicodeString& identifier, QORIZviInput_var& input) {
  // HasNoInput also covers a list that was never set, which the loop below would otherwise
  // dereference.
  if (identifier.IsEmpty() || HasNoInput()) return NoMatchingInput();
  for (const QORBaseUnknown_var& entry : *inputs_) {
    const auto candidate = As<QORIZviInput>(entry);
    if (!HasIdentifier(candidate, identifier)) continue;
    // The first input with the identifier wins. Inputs collected from several features can share
    // one, and later ones are then reached only through the full list.
    input = candidate;
    return S_OK;
  }
  return NoMatchingInput();
}

HRESULT QORZvrSpecification::SetListOfInputs(const QORListValQORBaseUnknown_var& inputs) {
  // The whole list is checked before anything is stored, so one entry that is not an input leaves
  // the previous list in place. An empty list is accepted.
  for (const QORBaseUnknown_var& entry : inputs)
    if (!As<QORIZviInput>(entry)) return E_FAIL;
  if (!inputs_) inputs_ = std::make_unique<QORListValQORBaseUnknown_var>();
  *inputs_ = inputs;
  return S_OK;
}

bool QORZvrSpecification::HasNoInput() { return !inputs_ || inputs_->Size() == 0; }

HRESULT QORZvrSpecification::GetListOfLiterals(QORListValQORBaseUnknown_var& literals) {
  HRESULT result = S_OK;
  // The literals are collected once and kept, so later calls answer the same list without visiting
  // the publisher again.
  if (!literals_ && As<QORIParmPublisher>(associated_)) result = CollectLiterals(associated_);
  // An associated object that publishes no parameters simply has no literals, which is a success
  // with nothing appended; having no associated object is a failure.
  if (!literals_) return associated_ ? S_OK : E_FAIL;
  for (const QORBaseUnknown_var& literal : *literals_) literals.Append(literal);
  return literals.Size() == literals_->Size() ? S_OK : result;
}

// The publisher must answer QORIParmPublisher, which the caller has tested, since the cast is used
// here without a check.
HRESULT QORZvrSpecification::CollectLiterals(const QORBaseUnknown_var& publisher) {
  if (!literalFactory_ && FAILED(InitLiteralFactory())) return E_FAIL;
  // The list must exist before the collector, which is created on it and fills it during the
  // visit. If no collector is made, the empty list stays and counts as collected.
  literals_ = std::make_unique<QORListValQORBaseUnknown_var>();
  const QORIVisitor_var collector = literalFactory_->CreateCollector("QORIKnqParm", *literals_);
  if (collector) As<QORIParmPublisher>(publisher)->VisitChildren(collector, kRecursiveVisit);
  return S_OK;
}

// The factory comes from the container of the associated feature and is kept, so the lookup is not
// repeated once it has succeeded.
HRESULT QORZvrSpecification::InitLiteralFactory() {
  if (!literalFactory_)
    if (const auto feature = As<QORISpecObject>(associated_))
      literalFactory_ = As<QORIKnqParmFactory>(feature->GetFeatContainer());
  return literalFactory_ ? S_OK : E_FAIL;
}

// Only a datum with the editable status is cleaned; for another feature, or when the status cannot
// be read, there is nothing to do and the answer is S_OK.
HRESULT QORZvrSpecification::Clean() {
  if (!associated_) return E_FAIL;
  unsigned char status = 0;
  const HRESULT datum = QORZvrDatumServices::GetDatumEditStatus(As<QORISpecObject>(associated_), status);
  if (FAILED(datum) || status != kEditableDatum) return S_OK;
  QORListValQORBaseUnknown_var inputs;
  HRESULT result = GetListOfInputs(inputs);
  for (const QORBaseUnknown_var& entry : inputs) {
    const auto input = As<QORIZviInput>(entry);
    // Other inputs are passed over. If several carry this identifier, each is cleaned and the last
    // one's result is answered.
    if (HasIdentifier(input, QORUnicodeString(kProductInput))) result = CleanBrokenProductInput(input);
  }
  return result;
}

HRESULT QORZvrSpecification::CleanBrokenProductInput(const QORIZviInput_var& input) {
  QORIZviLink_var link;
  HRESULT result = input->GetLink(link);
  // The link is touched only once GetLink has succeeded. A link that is not broken leaves the
  // feature as it is and answers GetLink's code.
  if (SUCCEEDED(result) && link->IsLinkBroken())
    result = QORZvrBRepAttributeServices::Clean_FB_on_Feature(As<QORISpecObject>(associated_), 1, 1);
  return result;
}
