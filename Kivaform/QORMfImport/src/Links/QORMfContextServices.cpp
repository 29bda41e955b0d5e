// Whether an import keeps its link, whether a selection can be used in the active product context, and the
// paths of both in that context.

#include "Kivaform/QORMfImport/QORMfContextServices.h"

#include "Host/Features/QORISpecObject.h"
#include "Host/Frame/QORIZviPartInfrastructurePreferencesAtt.h"
#include "Host/Frame/QORIZviPartInfrastructureSettingAtt.h"
#include "Host/Product/QORPrdStructure.h"
#include "Host/Runtime/QORMsgCatalog.h"
#include "Host/Runtime/QORTrace.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"

// Turns a selection's path into one usable from the active part's product context. GetContextPath
// hands over to ComputeContextPath, which first asks IsLinkWithContext whether a context is
// wanted, then IsValidElemForCtx whether the selection can be reached. The index found there picks
// the route: 1 or more goes through that instance, 0 goes through a shared ancestor or the
// document, as a setting decides. When no context is wanted, or a route finds no starting point,
// the selection's own path is returned as a copy; a null path means failure.
QOR_REGISTER(QORMfContextServices)
    .Kind(3)
    .Component("Kivaform")
    .Extends("MechanicalPart")
    .Answers<QORIZviContextManager>();

namespace {

constexpr const char* kSource = "Kivaform/QORMfImport/src/QORMfContextServices";

/// The setting that lets an import keep a link with its source.
constexpr const char* kLinkSetting = "Link";
/// The preference that forbids links with other products.
constexpr const char* kNoContextPreference = "NoContext";
/// The setting that finds the context of a single instance from the document the active path starts in,
/// rather than from the products the two paths share.
constexpr const char* kContextByDocumentSetting = "ContextByDocument";

/// The interfaces of the tops of paths that gather products: a document collection, a process document.
constexpr const char* kDocumentCollection = "QORI3DDCollection";
constexpr const char* kProcessDocument = "VELOXProcessDocument";

/// The name given to the top product of a rejected selection when none had one.
constexpr const wchar_t* kUnnamedProduct = L"<?>";

QORTrace EditContextTrace("EditCtxCopy", "Force edit contextual copy", 0, "STDERR", 1024);

QORIZviPartInfrastructureSettingAtt_var Settings() {
  return QORCreateInstance<QORIZviPartInfrastructureSettingAtt>("QORZvuPartInfrastructureSettingCtrl");
}

/// The value of a setting, or `unreadable` when it cannot be read.
bool SettingIsSet(const char* name, bool unreadable) {
  unsigned char value = 0;
  const auto settings = Settings();
  // The caller picks the outcome of a failed read: an unreadable "Link" counts as off, an
  // unreadable "ContextByDocument" as on.
  if (!settings || settings->GetSetting(name, value) != S_OK) return unreadable;
  return value != 0;
}

bool NoContextPreferenceIsSet() {
  int value = 0;
  const auto preferences =
      QORCreateInstance<QORIZviPartInfrastructurePreferencesAtt>("QORZvuPartInfrastructurePreferencesCtrl");
  // A preference that cannot be read counts as not set, so it does not forbid links.
  return preferences && preferences->GetPreference(kNoContextPreference, value) == S_OK && value != 0;
}

QORIProduct_var FirstProduct(const QORPathElement& path) { return As<QORIProduct>(path.Search(QORIProduct::IID())); }

QORPathElement_var CopyOf(const QORPathElement& path, const char* assertion) {
  QORPathElement_var copy = path.Clone();
  QORMfAssume(static_cast<bool>(copy), assertion, kSource, __LINE__);
  return copy;
}

QORUnicodeString ProductNameOf(const QORIProduct_var& product) {
  const QORUnicodeString name = PrdGetProductName(product);
  return name.IsEmpty() ? QORUnicodeString(kUnnamedProduct) : name;
}

/// Appends to `context` every element that follows `element` on `path`, `context`'s cursor on its leaf.
void AppendWhatFollows(QORPathElement& path, const QORBaseUnknown_var& element, QORPathElement& context) {
  // New children go below the cursor, so it must be on the leaf first. FindElement then moves the
  // cursor of the path itself, which is why callers pass a clone. For a path A, B, C, D and the
  // element B, C and D are appended; if B is not on the path, nothing is.
  context.InitToLeafElement();
  if (!path.FindElement(element.Get())) return;
  while (const QORBaseUnknown_var next = path.NextChildElement()) context.AddChildElement(next.Get());
}

/// Starts `context` with the occurrence and its fathers, the top first.
void StartFromOccurrence(const QORIProduct_var& occurrence, QORPathElement& context) {
  // Each father is put above what is already there, so walking upwards leaves the top first: C,
  // then B, then A gives A, B, C. The context has to be empty at the start.
  for (QORIProduct_var product = occurrence; product; product = PrdGetFatherProduct(product))
    context.AddFatherElement(QORBaseUnknown_var(product).Get());
}

/// The instance of `reference` through which the selected product is reached from the active one,
/// walked from the last instance; 0 when none. The message names the products of the last one tried.
int FindReachingInstance(const QORIProduct_var& reference, const QORIProduct_var& active,
                         const QORIProduct_var& selected, QORUnicodeString& message) {
  QORUnicodeString topName(kUnnamedProduct);
  int found = 0;
  for (int index = PrdGetInstanceCount(reference); index >= 1 && !found; --index) {
    const QORIProduct_var instance = PrdGetInstance(reference, index);
    // The active instance is accepted without searching for the selection under its top. If it is
    // the second of three, the third is tried first and wins when it reaches the selection;
    // otherwise 2 is returned.
    if (instance == active) {
      found = index;
      break;
    }
    const QORIProduct_var top = PrdGetTopProduct(instance);
    // A top without a name leaves the last name found in place for the message.
    if (const QORUnicodeString name = PrdGetProductName(top); !name.IsEmpty()) topName = name;
    if (PrdFindOccurrence(selected, top)) found = index;
  }
  // The message is built even when an instance was found, so a filled message is no sign of
  // failure.
  const QORUnicodeString parameters[] = {topName, ProductNameOf(active), ProductNameOf(selected)};
  message = QORMsgCatalog::BuildMessage("KivoError", "MfErrMultiContext", parameters, 3, {});
  return found;
}

/// A path filled by `build`, or null when it failed or filled nothing: an empty path is no context.
template <class Build>
QORPathElement_var FilledPath(Build&& build) {
  auto path = QORMake<QORPathElement>();
  // A builder may have added elements before it failed; such a partial path is dropped as well.
  if (FAILED(build(path.Get())) || path->IsEmpty()) return {};
  return path;
}

}  // namespace

HRESULT QORMfContextServices::GetContextPath(const QORPathElement* source, const QORPathElement* target, int mode,
                                             int& index, QORPathElement_var& contextual,
                                             QORPathElement_var& targetContext, QORUnicodeString& message) {
  const auto part = As<QORISpecObject>(QORBaseUnknown_var(Identity()));
  if (!part) return E_FAIL;
  const QORPathElement_var path =
      ComputeContextPath(part->GetFeatContainer(), source, target, mode, index, targetContext, message);
  if (!path) return E_FAIL;
  // The contextual path is written on success alone, whereas the index, the target context and the
  // message may have changed before a failure.
  contextual = path;
  return S_OK;
}

int QORMfContextServices::IsLinkWithContext(const QORBaseUnknown_var& /*object*/, int mode) {
  // Mode 1 forces the link and -1 leaves it to the settings; other values mean no link. Under -1,
  // "Link" must be set and "NoContext" must not be.
  if (mode == 1) return 1;
  if (mode != -1) return 0;
  return SettingIsSet(kLinkSetting, false) && !NoContextPreferenceIsSet() ? 1 : 0;
}

int QORMfContextServices::IsValidElemForCtx(const QORPathElement* active, const QORPathElement* selected, int& index,
                                            QORUnicodeString& message) {
  if (!active || !selected) return 0;
  EditContextTrace.TraPut(0, "   -> ::IsValidElemForCtx\n");
  index = 0;
  const QORPathElement_var activeCopy = CopyOf(*active, "AssertionFailed:uiActivePath");
  const QORPathElement_var selectedCopy = CopyOf(*selected, "AssertionFailed:selectedPathElement");
  const QORIProduct_var activeProduct = FirstProduct(*activeCopy);
  if (!activeProduct) return 0;
  const QORIProduct_var reference = PrdGetReferenceProduct(activeProduct);
  if (!reference) return 0;
  // Here and for identical products the answer is 1 while the index stays 0, which sends
  // ComputeContextPath to the ancestor or document route rather than to an instance.
  if (PrdGetInstanceCount(reference) == 0) return 1;
  const QORIProduct_var selectedProduct = FirstProduct(*selectedCopy);
  if (!selectedProduct) return 0;
  if (selectedProduct == activeProduct) return 1;
  index = FindReachingInstance(reference, activeProduct, selectedProduct, message);
  return index != 0 ? 1 : 0;
}

QORPathElement_var QORMfContextServices::ComputeContextPath(const QORIContainer_var& container,
                                                            const QORPathElement* source, const QORPathElement* target,
                                                            int linkMode, int& index, QORPathElement_var& targetContext,
                                                            QORUnicodeString& message) {
  if (!source || !target) return {};
  // This exit comes before the validity test, so the index and the message keep the caller's
  // values.
  if (!IsLinkWithContext(QORBaseUnknown_var(container), linkMode)) return source->Clone();
  if (!IsValidElemForCtx(target, source, index, message)) return {};
  if (index >= 1) return ContextPathByIndex(source, target, index, targetContext);
  return SettingIsSet(kContextByDocumentSetting, true) ? ContextPathByDocument(source, target, targetContext)
                                                       : ContextPathByAncestor(source, target, targetContext);
}

QORPathElement_var QORMfContextServices::ContextPathByIndex(const QORPathElement* source, const QORPathElement* target,
                                                            int index, QORPathElement_var& targetContext) {
  const QORPathElement_var path =
      FilledPath([&](QORPathElement* filled) { return BuildContextPathByIndex(target, source, index, filled); });
  // The fallback leaves the target context untouched; it is replaced only once the selection has a
  // path of its own.
  if (!path) return source->Clone();
  targetContext = QORMake<QORPathElement>();
  // The target is passed twice: it names the active product and is also the path to be rebuilt
  // under the instance.
  BuildContextPathByIndex(target, target, index, targetContext.Get());
  return path;
}

QORPathElement_var QORMfContextServices::ContextPathByAncestor(const QORPathElement* source,
                                                               const QORPathElement* target,
                                                               QORPathElement_var& targetContext) {
  const QORIProduct_var active = FirstProduct(*target), selected = FirstProduct(*source);
  if (!active || !selected) return {};
  const QORIProduct_var ancestor = PrdFindCxCtorCommonAncestor(active, selected);
  const QORIProduct_var root = ancestor ? PrdGetReferenceProduct(ancestor) : QORIProduct_var();
  // Without a common ancestor the selection keeps its own path, while a path without a product,
  // tested above, gives null and so a failure.
  if (!root) return source->Clone();
  return ContextPathUnder(root, source, target, targetContext);
}

QORPathElement_var QORMfContextServices::ContextPathByDocument(const QORPathElement* source,
                                                               const QORPathElement* target,
                                                               QORPathElement_var& targetContext) {
  // A document collection on the path takes precedence; the process document is searched for only
  // when there is none.
  QORBaseUnknown_var holder = target->SearchObject(kDocumentCollection);
  const bool process = !holder;
  if (process) holder = target->SearchObject(kProcessDocument);
  if (!holder) return source->Clone();
  const QORPathElement_var walk = target->Clone();
  // Puts the clone's cursor on the holder, so that the next two calls give the two elements just
  // below it.
  walk->FindElement(holder.Get());
  const QORBaseUnknown_var first = walk->NextChildElement();
  const QORBaseUnknown_var second = first ? walk->NextChildElement() : QORBaseUnknown_var();
  QORIProduct_var product = As<QORIProduct>(first);
  if (process) {
    // Below a process document the first element need not be a product; the second is then tried.
    if (!product) product = As<QORIProduct>(second);
    const QORIProduct_var father = PrdGetFatherProduct(product);
    const QORIProduct_var grandFather = PrdGetFatherProduct(father);
    // A resource's product is found two levels up when the selection does not pass through it.
    if (product && !source->Locate(QORBaseUnknown_var(product).Get()) && father && grandFather) product = grandFather;
  } else if (product && !source->Locate(QORBaseUnknown_var(product).Get())) {
    // Outside a process, a product that the selection does not pass through gives no context, and
    // the selection's own path is returned.
    product = nullptr;
  }
  if (!product) return source->Clone();
  return ContextPathUnder(PrdGetReferenceProduct(product), source, target, targetContext);
}

QORPathElement_var QORMfContextServices::ContextPathUnder(const QORIProduct_var& root, const QORPathElement* source,
                                                          const QORPathElement* target,
                                                          QORPathElement_var& targetContext) {
  targetContext = QORMake<QORPathElement>();
  // The target context is rebuilt before the selection's path and its answer is not looked at, so
  // it is replaced even when this method returns null.
  BuildContextPath(target, root, targetContext.Get());
  return FilledPath([&](QORPathElement* filled) { return BuildContextPath(source, root, filled); });
}

HRESULT QORMfContextServices::BuildContextPath(const QORPathElement* path, const QORIProduct_var& root,
                                               QORPathElement* context) {
  if (!path || !root || !context) return E_FAIL;
  const QORPathElement_var copy = path->Clone();
  if (!copy) return E_FAIL;
  const QORIProduct_var product = FirstProduct(*copy);
  if (!product) return E_FAIL;
  QORIProduct_var occurrence = PrdFindOccurrence(product, root);
  // The root need not be found as an occurrence under itself, so a product that is the root stands
  // for its own occurrence.
  if (!occurrence && product == root) occurrence = root;
  if (occurrence) StartFromOccurrence(occurrence, *context);
  AppendWhatFollows(*copy, QORBaseUnknown_var(product), *context);
  // Without an occurrence the elements after the product have still been appended, so the context
  // may be filled although the answer is E_FAIL.
  return occurrence ? S_OK : E_FAIL;
}

HRESULT QORMfContextServices::BuildContextPathByIndex(const QORPathElement* target, const QORPathElement* path,
                                                      int index, QORPathElement* context) {
  if (!target || !path || !context || index < 1) return E_FAIL;
  const QORPathElement_var targetCopy = target->Clone(), copy = path->Clone();
  // A path left empty is no context path: the caller then keeps the selection's own path.
  const QORIProduct_var active = FirstProduct(*targetCopy);
  if (!active) return E_FAIL;
  const QORIProduct_var reference = PrdGetReferenceProduct(active);
  // Instances are numbered from 1, matching the index that FindReachingInstance returns.
  const QORIProduct_var instance = PrdGetInstance(reference, index);
  if (!instance) return E_FAIL;
  const QORIProduct_var top = PrdGetTopProduct(instance);
  // When the index names the active instance and the path already passes through its top, the path
  // is copied whole, from position 1 up to and including its size.
  if (instance == active && copy->Locate(QORBaseUnknown_var(top).Get())) {
    for (int position = 1; position <= copy->GetSize(); ++position)
      context->AddChildElement(copy->GetElement(position).Get());
    return S_OK;
  }
  const QORIProduct_var product = FirstProduct(*copy);
  // Otherwise the product is looked up again under the top of the chosen instance, and the path is
  // rebuilt from there: the occurrence and its fathers, then what followed the product.
  const QORIProduct_var occurrence = product ? PrdFindOccurrence(product, top) : QORIProduct_var();
  if (!occurrence) return E_FAIL;
  StartFromOccurrence(occurrence, *context);
  AppendWhatFollows(*copy, QORBaseUnknown_var(product), *context);
  return S_OK;
}
