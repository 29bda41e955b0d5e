// One attribute of a feature in a generic edit specification: its key and holder, its link, and the replace
// object that re-points it.

#include "Kivaform/QORZvrReplace/QORZvrInput.h"

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORILinkableObject.h"
#include "Host/Frame/QOREditor.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Visualization/QORIPathAccess.h"
#include "Kivaform/QORZvrReplace/QORIZvrGenericEditable.h"
#include "Kivaform/QORZvrReplace/QORMcoReplaceValuator.h"
#include "Kivaform/QORZvrReplace/QORZvrLink.h"
#include "Kivaform/QORZvrReplace/src/QORZvrGenericEditSupport.h"

QOR_REGISTER(QORZvrInput)
    .Kind(1)
    .Base("QORIZviInput")
    .LateType("QORNull")
    .Component("Kivaform")
    .Answers<QORIZviInput>();

namespace {

constexpr const char* kSourceFile = "Kivaform/QORZvrReplace/src/QORZvrInput";
constexpr int kSetLinkLine = 273;
constexpr int kElementOnly = 0;
constexpr int kAccepted = 1;

/// The number of children of a replace object.
HRESULT CountChildren(const QORMcoReplaceObject& replace, int& count) {
  // The count is written even when GetChildren fails, so callers must look at the result before
  // they rely on it.
  QORListPtrQORMcoReplaceObject children;
  const HRESULT result = replace.GetChildren(children);
  count = children.Size();
  return result;
}

/// The object that a link designates, as a replacing candidate.
QORBaseUnknown_var CandidateOf(const QORIZviLink_var& link) {
  // The candidate is reached through the link's specification, so it is the resolved object and
  // not the raw one the link may hold. Any gap on the way gives an empty candidate, which the
  // caller must test.
  QORIZviSpecification_var specification;
  if (!link || FAILED(link->GetPointedSpecification(specification)) || !specification) return {};
  QORBaseUnknown_var candidate;
  specification->GetAssociatedObject(candidate);
  return candidate;
}

}  // namespace

// Without a key the identifier stays empty, so GetIdentifier and GetNlsName answer E_FAIL for such
// an input.
QORZvrInput::QORZvrInput(QORIZviSpecification* specification) : specification_(specification) {}

QORZvrInput::QORZvrInput(QORIZviSpecification* specification, const QORISpecAttrAccess_var& access,
                         const QORISpecAttrKey_var& key)
    : identifier_(key ? QORUnicodeString(key->GetName()) : QORUnicodeString()),
      specification_(specification),
      key_(key),
      access_(access) {}

QORZvrInput::~QORZvrInput() { Reset(); }

HRESULT QORZvrInput::GetIdentifier(QORUnicodeString& identifier) {
  if (identifier_.IsEmpty()) return E_FAIL;
  identifier = identifier_;
  return S_OK;
}

// Three sources are tried in order: the feature itself when it is generic editable, then the
// catalog, then the attribute's identifier.
HRESULT QORZvrInput::GetNlsName(QORUnicodeString& name) {
  if (identifier_.IsEmpty()) return E_FAIL;
  if (const auto editable = As<QORIZvrGenericEditable>(access_)) {
    int flag = 0;
    QORUnicodeString shown;
    const HRESULT result = editable->IsGenericEditable(key_, access_, flag, shown);
    // A zero flag outweighs the returned code: the call fails and the caller's name is left as it
    // was. With any other flag the feature's own name is handed on, and the catalog is not
    // consulted.
    if (flag == 0) return E_FAIL;
    name = shown;
    return result;
  }
  const QORUnicodeString shown = QORZvrGenericEdit::NlsNameOf(access_, key_);
  name = shown.IsEmpty() ? identifier_ : shown;
  return S_OK;
}

// Answers S_OK even when there is no specification to give, so the caller must test the pointer.
HRESULT QORZvrInput::GetRefSpecification(QORIZviSpecification_var& specification) {
  specification = As<QORIZviSpecification>(specification_.Get());
  return S_OK;
}

HRESULT QORZvrInput::GetLink(QORIZviLink_var& link) {
  // The link is made on the first demand and kept, so later calls share one link and the value it
  // has cached, until SetLink puts another in its place.
  if (!link_ && HasAttribute()) link_ = QORMake<QORZvrLink>(access_, key_);
  if (!link_) return E_FAIL;
  link = link_;
  return S_OK;
}

bool QORZvrInput::IsInputValuated() {
  if (link_) return true;
  if (!HasAttribute()) return false;
  return access_->TestAttributeValue(key_) != 0;
}

// More than a query: on success it loads the candidate's path into the replace object, which is
// what the replacement in SetLink then works with. An input without an attribute accepts any link,
// since nothing has to be re-pointed.
bool QORZvrInput::IsLinkAcceptable(const QORIZviLink_var& link) {
  if (!HasAttribute()) return true;
  if (FAILED(InitReplaceObject())) return false;
  const QORBaseUnknown_var candidate = CandidateOf(link);
  if (!candidate) return false;
  int ok = 0;
  // The call must succeed and its verdict must be the accepting one; a success code alone can come
  // with a refusal.
  if (FAILED(replace_->CanBeReplacedBy(candidate, ok)) || ok != kAccepted) return false;
  // The replacement is given as a path, so a candidate that supplies no path element is refused
  // even if it was accepted above.
  const auto pathAccess = As<QORIPathAccess>(candidate);
  const QORPathElement_var path = pathAccess ? pathAccess->GetPathElement() : QORPathElement_var();
  if (!path) return false;
  replace_->SetForReplacePath(path.Get(), 0);
  return true;
}

// Without an attribute the link is simply stored. Otherwise the attribute is re-pointed first and
// the link stored only on success, so a refused or failed replacement keeps the previous link and
// raises SetLinkRefused.
HRESULT QORZvrInput::SetLink(const QORIZviLink_var& link, unsigned char propagate) {
  if (!HasAttribute()) {
    link_ = link;
    return S_OK;
  }
  if (IsLinkAcceptable(link)) {
    // Propagation needs both the caller's request and an editor able to show it. With propagate 1
    // but no such editor, only the element itself is replaced.
    const HRESULT result =
        propagate != 0 && CanReplaceViewerBeLaunched() ? SetLinkAndPropagate() : SetLinkWithoutPropagation();
    if (SUCCEEDED(result)) {
      link_ = link;
      return result;
    }
  }
  return QORZvrGenericEdit::RaiseInputError(QORZvrGenericEdit::SetLinkRefused, "MfErrGenericEditSetLink", kSourceFile,
                                            kSetLinkLine);
}

// Relies on IsLinkAcceptable having created the replace object and set its path; without a replace
// object it fails.
HRESULT QORZvrInput::SetLinkWithoutPropagation() {
  if (!replace_) return E_FAIL;
  if (!HasAttribute()) return S_FALSE;
  // DoReplace reports success as a non-zero value, which is turned into an HRESULT here.
  return replace_->DoReplace(kElementOnly) != 0 ? S_OK : E_FAIL;
}

HRESULT QORZvrInput::SetLinkAndPropagate() {
  if (!replace_) return E_FAIL;
  if (!HasAttribute()) return S_FALSE;
  unsigned char needed = 0;
  if (FAILED(IsManualRerouteNeeded(needed))) return E_FAIL;
  // Without children the replacement runs directly. With at least one, the children are named
  // first and the valuator then runs on the same replace object, which must be set before Run.
  if (needed == 0) {
    QORBaseUnknown_var replacing;
    return replace_->Replace(replacing);
  }
  const HRESULT named = replace_->NameChildren();
  if (SUCCEEDED(named)) {
    const auto valuator = QORMake<QORMcoReplaceValuator>();
    valuator->SetDoUpdate(1);
    valuator->SetReplaceObject(replace_.Get());
    valuator->Run();
  }
  return named;
}

// One child is enough: a count of 0 leaves the answer at 0, and 1 or more sets it to 1. The answer
// is not written when the replace object cannot be made.
HRESULT QORZvrInput::IsManualRerouteNeeded(unsigned char& needed) {
  if (FAILED(InitReplaceObject())) return E_FAIL;
  needed = 0;
  int count = 0;
  const HRESULT result = CountChildren(*replace_, count);
  if (count > 0) needed = 1;
  return result;
}

// The next use builds a new replace object, without the path set on this one. The specification's
// destructor calls this on its inputs too.
void QORZvrInput::Reset() { replace_ = nullptr; }

HRESULT QORZvrInput::GetReplaceObjectForReplaceLinkCmd(QORMcoReplaceObject*& replace) {
  if (FAILED(InitReplaceObject())) return E_FAIL;
  int count = 0;
  // The count itself is not used; the call only makes sure that the children can be listed before
  // the object is handed out.
  if (FAILED(CountChildren(*replace_, count))) return E_FAIL;
  // This is the input's own object, not a copy: Reset and the destructor give up the input's hold
  // on it.
  replace = replace_.Get();
  return S_OK;
}

HRESULT QORZvrInput::GetRefSpecAttributeKey(QORISpecAttrKey_var& key) const {
  key = key_;
  return key ? S_OK : E_FAIL;
}

HRESULT QORZvrInput::GetRefSpecAttributeAccess(QORISpecAttrAccess_var& access) const {
  access = access_;
  return access ? S_OK : E_FAIL;
}

// Walks from the feature to its document, the document's editor and the editor's flag; a gap at
// any step answers false.
bool QORZvrInput::CanReplaceViewerBeLaunched() {
  const auto linkable = As<QORILinkableObject>(access_);
  const auto document = linkable ? linkable->GetDocument() : QORHandle<QORDocument>();
  const auto editors = document ? As<QORIZviEditorOfDocument>(document) : QORIZviEditorOfDocument_var();
  const QOREditor_var editor = editors ? editors->GetEditor() : QOREditor_var();
  return editor && editor->GetFlag() != 0;
}

// Creates the replace object once and reuses it until Reset, so a path set by IsLinkAcceptable is
// still there when SetLink replaces.
HRESULT QORZvrInput::InitReplaceObject() {
  if (!replace_) replace_ = QORMake<QORMcoReplaceObject>(this, nullptr);
  return replace_ ? S_OK : E_FAIL;
}
