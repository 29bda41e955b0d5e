// A feature access in a part open in a light mode: its alias, icon and navigation names, body, scope,
// container and document, and the preconditions that give it a result of its dimension.

#include "Kivaform/QORZvrBrepAccess/QORFeatureAccessImpl.h"

#include "Host/Documents/QORContainer.h"
#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORIContainer.h"
#include "Host/Modeler/Naming/QORIMfBrepContainer.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORMsgCatalog.h"
#include "Host/Visualization/QORIModelEvents.h"
#include "Host/Visualization/QORIVisuBodyContainer.h"
#include "Host/Visualization/QORModify.h"
#include "Host/Visualization/QORPathElement.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"

// Represents one numbered scope of a B-rep container, with the container kept as the factory and
// the scope kept only as a number. Names, icons, owning features and dimension preconditions are
// worked out on demand along one path: the number leads through the factory's naming graph to the
// scope, and from there to its body or feature. Display state is held in flag bits instead, and
// Make sets it from the document's list of shown bodies as soon as the access exists. Document and
// container come from the factory, so an access whose factory is not linkable has neither.
QOR_REGISTER(QORFeatureAccessImpl)
    .Kind(1)
    .Base("QORImplementationAdapter")
    .Component("Kivaform")
    .Answers<QORIFeatureAccess, QORILinkableObject, QORIAlias, QORIAscendant, QORIFeaturize, QORIMfRestore,
             QORINavigateObject, QORIPathAccess>()
    .AnswersWhen<QORIMfZeroDimResult>(QORFeatureAccessZeroDimResultPreCond)
    .AnswersWhen<QORIMfMonoDimResult>(QORFeatureAccessMonoDimResultPreCond)
    .AnswersWhen<QORIMfBiDimResult>(QORFeatureAccessBiDimResultPreCond)
    .AnswersWhen<QORIMfTriDimResult>(QORFeatureAccessTriDimResultPreCond);

namespace {

constexpr const char* kLabelCatalog = "KivoNLS";
constexpr const char* kSeeBodyContainer = "QORSeeBodyCont";

/// The label key and icon of each dimension, in the order they are tried.
struct DimensionName {
  short dimension;
  const char* labelKey;
  const char* icon;
};
// IsOfDimension tests for equality, so at most one row matches a given body and the order does not
// change the answer, only the number of lookups: a solid matches on the first try, a point on the
// fourth.
constexpr DimensionName kDimensionNames[] = {
    {3, "Solid", "I_Solid"}, {2, "Surface", "I_Surface"}, {1, "Curve", "I_Curve"}, {0, "Point", "I_Point"}};

// The answer reflects the body at the time of the call. A null object or one of another class
// fails the cast and gives 0, as does an access without a body.
int DimensionPreCond(QORBaseUnknown* object, short dimension) {
  auto* access = dynamic_cast<QORFeatureAccessImpl*>(object);
  return access && access->IsOfDimension(dimension) ? 1 : 0;
}

}  // namespace

int QORFeatureAccessZeroDimResultPreCond(QORBaseUnknown* object, const QORIID&) { return DimensionPreCond(object, 0); }
int QORFeatureAccessMonoDimResultPreCond(QORBaseUnknown* object, const QORIID&) { return DimensionPreCond(object, 1); }
int QORFeatureAccessBiDimResultPreCond(QORBaseUnknown* object, const QORIID&) { return DimensionPreCond(object, 2); }
int QORFeatureAccessTriDimResultPreCond(QORBaseUnknown* object, const QORIID&) { return DimensionPreCond(object, 3); }

QORFeatureAccessImpl::QORFeatureAccessImpl(std::uint32_t number, QORBaseUnknown* factory)
    : number_(number), factory_(factory) {}

QORFeatureAccessImpl_var QORFeatureAccessImpl::Make(std::uint32_t number, QORBaseUnknown* factory) {
  QORFeatureAccessImpl_var access = QORMake<QORFeatureAccessImpl>(number, factory);
  // Runs once the handle owns the object, because SetShown passes the access itself on in a
  // notification.
  access->ShowAsTheDocument();
  return access;
}

// Sets both flags from the same answer, Visible directly and Shown through SetShown. The
// notification therefore goes out for a hidden access too, and on each call even if nothing
// changed.
void QORFeatureAccessImpl::ShowAsTheDocument() {
  if (IsInSeeBody()) {
    flags_ |= Visible;
    SetShown(1);
  } else {
    flags_ &= ~std::uint32_t{Visible};
    SetShown(0);
  }
}

QORHandle<QORDocument> QORFeatureAccessImpl::GetDocument() {
  const auto linkable = As<QORILinkableObject>(Factory());
  return linkable ? linkable->GetDocument() : QORHandle<QORDocument>();
}

QORHandle<QORContainer> QORFeatureAccessImpl::GetContainer() {
  const auto linkable = As<QORILinkableObject>(Factory());
  return linkable ? linkable->GetContainer() : QORHandle<QORContainer>();
}

QORBrpScope* QORFeatureAccessImpl::GetScope() {
  const auto container = As<QORIContainer>(Factory());
  const auto brep = container ? As<QORIMfBrepContainer>(container) : QORIMfBrepContainer_var();
  if (!brep) return nullptr;
  QORBrpGraph* graph = brep->GetNamingGraph();
  // The graph may not be there yet, so it is asked for once more after ProvideNamingGraph
  // succeeds. Without this second attempt, an access made before the graph exists would have no
  // scope, and so no body, alias or icon.
  if (!graph && SUCCEEDED(brep->ProvideNamingGraph())) graph = brep->GetNamingGraph();
  return graph ? graph->FindScope(number_) : nullptr;
}

// Nothing is cached here: each call goes through the graph again, so the result follows a changed
// scope at the cost of a lookup each time.
QORHandle<QORBody> QORFeatureAccessImpl::GetBody() { return SingleBodyOf(GetScope()); }

bool QORFeatureAccessImpl::IsOfDimension(short dimension) {
  try {
    const QORBody_var body = GetBody();
    return body && QORMfTopoServices::GetLowDimension(body) == dimension;
  } catch (const QORThrown& thrown) {
    // The error stops here, and a body that cannot be measured counts as not having the dimension
    // asked for. Callers such as the preconditions and GetAlias can thus treat the result as a
    // plain yes or no.
    thrown.Flush();
    return false;
  }
}

// An alias already set wins over the dimension. Otherwise a body whose low dimension is 2 fails
// the row for 3, matches the next one and gets the catalog text for the key "Surface". An access
// with no body or no matching row gets an empty string.
QORUnicodeString QORFeatureAccessImpl::GetAlias() {
  if (!alias_.IsEmpty()) return alias_;
  for (const DimensionName& name : kDimensionNames)
    if (IsOfDimension(name.dimension))
      return QORMsgCatalog::BuildMessage(kLabelCatalog, name.labelKey, nullptr, 0, QORUnicodeString());
  return {};
}

// The argument is both input and output: with no body or no matching dimension it keeps the
// caller's value. The tree node's update relies on this, passing in its current icon and writing
// back whatever remains.
void QORFeatureAccessImpl::GetIconName(QORString& name) {
  if (!GetBody()) return;
  // A set alias decides the icon whatever the dimension of the body is, so a solid with an alias
  // does not show I_Solid.
  if (!alias_.IsEmpty()) {
    name = QORString("I_Plane");
    return;
  }
  for (const DimensionName& dimension : kDimensionNames)
    if (IsOfDimension(dimension.dimension)) {
      name = QORString(dimension.icon);
      return;
    }
}

std::unique_ptr<QORListValQORUnicodeString> QORFeatureAccessImpl::GetNavigationNames() {
  auto names = std::make_unique<QORListValQORUnicodeString>();
  // The list holds exactly one entry, which is an empty string when GetAlias finds neither alias
  // nor dimension.
  names->Append(GetAlias());
  return names;
}

QORPathElement_var QORFeatureAccessImpl::GetPathElement() {
  QORPathElement_var path = QORMake<QORPathElement>();
  path->AddChildElement(static_cast<QORIFeatureAccess*>(this));
  return path;
}

bool QORFeatureAccessImpl::IsInSeeBody() {
  // The first answer is kept, including a "no" given because the document, its compound container
  // or the body container could not be found. Later changes to the shown bodies are not seen while
  // SeeBodyKnown stays set.
  if (flags_ & SeeBodyKnown) return (flags_ & InSeeBody) != 0;
  bool found = false;
  const QORHandle<QORDocument> document = GetDocument();
  const auto compound =
      document ? As<QORICompoundContainer>(document->GetCompoundContainer()) : QORICompoundContainer_var();
  const auto shown =
      compound ? As<QORIVisuBodyContainer>(compound->FindMember(kSeeBodyContainer)) : QORIVisuBodyContainer_var();
  if (shown) {
    QORRawCollint tags;
    shown->GetTags(tags, 0);
    const QORBody_var body = GetBody();
    // Locate gives a position, with 0 for not found. Without a body, the value looked for is -1.
    found = tags.Locate(body ? body->GetPersistentTag() : -1) != 0;
  }
  // The old InSeeBody bit is cleared before the new one is merged in, so a "no" cannot leave an
  // earlier "yes" behind; Visible and Shown keep their values.
  flags_ = (flags_ & ~std::uint32_t{InSeeBody}) | SeeBodyKnown | (found ? std::uint32_t{InSeeBody} : 0u);
  return found;
}

// Only the value 1 sets the flag; 0, 2 or -1 clear it. Unlike SetShown, this sends no
// notification.
void QORFeatureAccessImpl::SetVisible(int visible) {
  flags_ = visible == 1 ? (flags_ | Visible) : (flags_ & ~std::uint32_t{Visible});
}

void QORFeatureAccessImpl::SetShown(int shown) {
  // The flag changes before the dispatch, so a listener that asks the access back already reads
  // the new state. It also changes when there is no event container to notify.
  flags_ = shown == 1 ? (flags_ | Shown) : (flags_ & ~std::uint32_t{Shown});
  const auto events = As<QORIModelEvents>(QORMfBRepServices::GetSpecContainer(Factory()));
  if (!events) return;
  QORShowNotif notification(static_cast<QORIFeatureAccess*>(this), shown == 1 ? QORShowAttr : QORNoShowAttr);
  events->Dispatch(notification);
}

QORISpecObject_var QORFeatureAccessImpl::OwningFeature() { return FeatureOfScope(GetScope()); }

// This and the other Featurize overloads ignore their arguments and give the feature that owns the
// scope, so the modes and objects passed in have no effect on the result.
QORISpecObject_var QORFeatureAccessImpl::FeaturizeF(int, int) { return OwningFeature(); }
QORISpecObject_var QORFeatureAccessImpl::FeaturizeF(std::uint32_t) { return OwningFeature(); }
QORISpecObject_var QORFeatureAccessImpl::FeaturizeF() { return OwningFeature(); }
QORISpecObject_var QORFeatureAccessImpl::FeaturizeR(int, const QORBaseUnknown_var&) { return OwningFeature(); }
QORISpecObject_var QORFeatureAccessImpl::FeaturizeR(int, int) { return OwningFeature(); }
QORISpecObject_var QORFeatureAccessImpl::FeaturizeR(const QORBaseUnknown_var&, std::uint32_t) {
  return OwningFeature();
}
QORISpecObject_var QORFeatureAccessImpl::FeaturizeR(const QORBaseUnknown_var&) { return OwningFeature(); }
QORISpecObject_var QORFeatureAccessImpl::FeaturizeR(std::uint32_t) { return OwningFeature(); }
QORISpecObject_var QORFeatureAccessImpl::FeaturizeR() { return OwningFeature(); }
QORISpecObject_var QORFeatureAccessImpl::FeaturizeBorder(int, const QORBaseUnknown_var&) { return OwningFeature(); }
QORISpecObject_var QORFeatureAccessImpl::FeaturizeBorder(int, int) { return OwningFeature(); }
QORISpecObject_var QORFeatureAccessImpl::FeaturizeBorder(const QORBaseUnknown_var&, std::uint32_t) {
  return OwningFeature();
}
QORISpecObject_var QORFeatureAccessImpl::FeaturizeBorder(const QORBaseUnknown_var&) { return OwningFeature(); }
QORISpecObject_var QORFeatureAccessImpl::FeaturizeBorder(std::uint32_t) { return OwningFeature(); }
QORISpecObject_var QORFeatureAccessImpl::FeaturizeBorder() { return OwningFeature(); }
QORISpecObject_var QORFeatureAccessImpl::FeaturizeWire(int, const QORBaseUnknown_var&) { return OwningFeature(); }
QORISpecObject_var QORFeatureAccessImpl::FeaturizeWire(int, int) { return OwningFeature(); }
QORISpecObject_var QORFeatureAccessImpl::FeaturizeWire(const QORBaseUnknown_var&, std::uint32_t) {
  return OwningFeature();
}
QORISpecObject_var QORFeatureAccessImpl::FeaturizeWire(const QORBaseUnknown_var&) { return OwningFeature(); }
QORISpecObject_var QORFeatureAccessImpl::FeaturizeWire(std::uint32_t) { return OwningFeature(); }
QORISpecObject_var QORFeatureAccessImpl::FeaturizeWire() { return OwningFeature(); }
QORISpecObject_var QORFeatureAccessImpl::FeaturizeReserved1() { return OwningFeature(); }
QORISpecObject_var QORFeatureAccessImpl::FeaturizeReserved2() { return OwningFeature(); }
QORISpecObject_var QORFeatureAccessImpl::FeaturizeReserved3() { return OwningFeature(); }
QORISpecObject_var QORFeatureAccessImpl::FeaturizeReserved4() { return OwningFeature(); }
