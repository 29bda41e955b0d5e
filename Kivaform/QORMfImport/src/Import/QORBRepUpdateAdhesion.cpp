// The update stamp of a B-rep access: the sum of the stamps of the features it depends on, or a stamp from the
// mode container where the specifications may not be used.

#include "Kivaform/QORMfImport/QORBRepUpdateAdhesion.h"

#include <cstdio>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORILinkableObject.h"
#include "Host/Documents/QORINamingContext.h"
#include "Host/Naming/QORBrpObject.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Product/QORISketch.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Kivaform/QORZvrBrepReport/QORBRepModeServices.h"

QOR_REGISTER(QORBRepUpdateAdhesion)
    .Kind(2)
    .Component("Kivaform")
    .Extends("QORBRepAccessImpl", "QORBRepAccessSubElemImpl")
    .Answers<QORISpecUpdate>();

namespace {

constexpr const char* kSource = "Kivaform/QORMfImport/src/QORBRepUpdateAdhesion";

// A missing feature, one without the update interface and any answer other than S_OK all count as
// 0, so they drop out of a sum without failing it.
std::int64_t StampOf(const QORISpecObject_var& feature) {
  std::int64_t stamp = 0;
  const auto update = feature ? As<QORISpecUpdate>(feature) : QORISpecUpdate_var();
  if (!update || update->GetUpdateStamp(stamp) != S_OK) return 0;
  return stamp;
}

/// The stamp of a feature and, when its master feature is another, of that one too.
std::int64_t StampWithMaster(const QORISpecObject_var& feature) {
  if (!feature) return 0;
  const QORISpecObject_var master = QORMfProceduralServices::GetMasterFeature(feature, 0);
  // With a stamp of 5 on the feature and 3 on its master the result is 8; a feature that is its
  // own master gives 5, not 10.
  return StampOf(feature) + (master && master != feature ? StampOf(master) : 0);
}

/// The number that names the access's naming node, when its name reads as one.
bool NodeNumberOf(const QORIBRepAccess_var& access, QORUnicodeString& number) {
  QORBrpObject* node = access->GetTopologyNode();
  if (!node) return false;
  const _SEQUENCE_octet& name = node->GetName();
  // The name is a sequence of bytes, so it is copied into a string to give sscanf the terminator
  // it needs.
  const std::string text(name.begin(), name.end());
  int value = 0;
  // Leading digits are enough: "12" and "12a" both give 12, while "a12" is refused. Writing the
  // value back as text also drops leading zeros, so "007" becomes "7".
  if (std::sscanf(text.c_str(), "%d", &value) != 1) return false;
  number = QORUnicodeString(std::to_wstring(value).c_str());
  return true;
}

/// The identifier of the feature whose result holds the accessed element.
int IdentifierOf(const QORIBRepAccess_var& access) {
  // The scope is preferred; the feature is asked for its number just when the access has no scope.
  if (QORBrpScope* scope = access->GetScope()) return static_cast<int>(QORMfGNServices::GetDiezele(scope));
  return static_cast<int>(QORMfBRepServices::GetDiezele(QORBaseUnknown_var(access->GetFeature())));
}

}  // namespace

QORIBRepAccess_var QORBRepUpdateAdhesion::Access() { return As<QORIBRepAccess>(QORBaseUnknown_var(Identity())); }

// Works in two ways. With resolve 0 it appends one identifier and leaves the features alone; with
// any other value it sets resolve to 1 and appends features: the connector's feature, its master
// if different, and the sketch of a sketch element.
HRESULT QORBRepUpdateAdhesion::CollectDependencies(const QORIBRepAccess_var& access,
                                                   const QORIBRepModeCont_var& /*container*/,
                                                   QORRawCollint* identifiers, QORListValQORISpecObject_var* features,
                                                   int& resolve) {
  // Both null tests stand outside the try block, so their errors reach the caller instead of being
  // flushed below.
  if (!identifiers) QORMfRaiseNull(kSource, L"ioDepDiezelelist");
  if (!features) QORMfRaiseNull(kSource, L"ioDepSpeclist");
  try {
    if (!resolve) {
      if (access) identifiers->Append(IdentifierOf(access));
    } else {
      resolve = 1;
      const QORISpecObject_var feature = QORMfBRepServices::GetSpecFromBRepConnector(access, 1);
      // Appended even when null, so S_OK does not promise a usable feature; ListDependencies
      // filters the nulls out.
      features->Append(feature);
      if (feature) {
        const QORISpecObject_var master = QORMfProceduralServices::GetMasterFeature(feature, 0);
        if (master && master != feature) features->Append(master);
        const auto element = As<QORISketchElement>(feature);
        const QORISketch_var sketch = element ? element->GetSketch() : QORISketch_var();
        if (const auto sketchFeature = sketch ? As<QORISpecObject>(sketch) : QORISpecObject_var())
          features->Append(sketchFeature);
      }
    }
  } catch (const QORThrown& thrown) {
    // The error is dropped, but what was appended before it stays in the lists and can still make
    // the answer S_OK.
    thrown.Flush();
  }
  const bool found = identifiers->Size() > 0 || (resolve && features->Size() > 0);
  return found ? S_OK : E_FAIL;
}

std::unique_ptr<QORListValQORISpecObject_var> QORBRepUpdateAdhesion::ListDependencies() {
  auto dependencies = std::make_unique<QORListValQORISpecObject_var>();
  QORRawCollint identifiers;
  QORListValQORISpecObject_var features;
  int resolve = 1;
  if (CollectDependencies(Access(), {}, &identifiers, &features, resolve) == S_OK)
    for (const QORISpecObject_var& feature : features)
      if (feature) dependencies->Append(feature);
  return dependencies;
}

// Answers S_OK on every path that returns: an access without a document, or without a mode
// container where one is needed, has the stamp 0.
HRESULT QORBRepUpdateAdhesion::GetUpdateStamp(std::int64_t& stamp) {
  stamp = 0;
  const QORIBRepAccess_var access = Access();
  const auto linkable = access ? As<QORILinkableObject>(access) : QORILinkableObject_var();
  const QORDocument_var document = linkable ? linkable->GetDocument() : QORDocument_var();
  if (!document) return S_OK;
  if (QORMfBRepServices::SpecContainerAuthorized(document)) {
    const auto dependencies = ListDependencies();
    // StampOf is used here, not StampWithMaster, because CollectDependencies has already listed
    // the master; adding it again would count it twice.
    for (const QORISpecObject_var& feature : *dependencies) stamp += StampOf(feature);
    return S_OK;
  }
  QORIBRepModeCont_var container;
  QORBRepModeServices::GetQORIBRepModeCont(document.Get(), container);
  if (container) stamp = StampFromModeContainer(access, container);
  return S_OK;
}

std::int64_t QORBRepUpdateAdhesion::StampFromModeContainer(const QORIBRepAccess_var& access,
                                                           const QORIBRepModeCont_var& container) {
  QORRawCollint identifiers;
  QORListValQORISpecObject_var features;
  int resolve = 0;
  // With resolve 0 at most one identifier comes back. The return value is not needed: if nothing
  // was collected the loop does not run and the stamp is 0.
  CollectDependencies(access, container, &identifiers, &features, resolve);
  // The sum is an int of the container's, which may wrap as the container's own stamps do.
  std::int32_t sum = 0;
  // These lists are indexed from 1, so the last valid index is Size() itself.
  for (int index = 1; index <= identifiers.Size(); ++index) {
    const int identifier = identifiers[index];
    int stamp = -1;
    // This flag, not the value of stamp, tells whether the container answered, so a stamp of 0 or
    // -1 that was really read still counts.
    bool read = false;
    if (identifier > 0) {
      QORUnicodeString node;
      int subElement = 0, axis = 0;
      // The node number narrows the stamp to one sketch sub-element. If that element is found but
      // its stamp cannot be read, the feature's own stamp in the container is not tried; the
      // specification lookup below takes over.
      if (NodeNumberOf(access, node) && SUCCEEDED(container->GetSketchSubElement(identifier, node, subElement, axis)))
        read = SUCCEEDED(container->GetSketchSubElementStamp(identifier, subElement, stamp));
      else
        read = SUCCEEDED(container->GetUpdateStamp(identifier, stamp));
    }
    if (read) {
      sum += stamp;
      int master = 0, masterStamp = 0;
      // The master is added under the same rule as in StampWithMaster: a stamp of 7 with a master
      // at 4 adds 11, and a feature that is its own master adds 7. A master whose stamp cannot be
      // read adds nothing.
      if (SUCCEEDED(container->GetShapeOfFeature(identifier, master)) && master > 0 && master != identifier &&
          SUCCEEDED(container->GetUpdateStamp(master, masterStamp)))
        sum += masterStamp;
      continue;
    }
    QORISpecObject_var feature = index <= features.Size() ? features[index] : QORISpecObject_var();
    // The fallback when the container gave no stamp: the feature is looked up by its identifier.
    // An identifier of 0 or less is not looked up and adds 0.
    if (!feature && identifier > 0)
      feature = As<QORISpecObject>(QORMfBRepServices::FindFeature(
          static_cast<std::uint32_t>(identifier),
          As<QORINamingContext>(QORMfBRepServices::GetSpecContainer(QORBaseUnknown_var(access))),
          QORMfBRepServices::FindAlways, 0));
    // Just the feature itself was found here, so its master has to be added by StampWithMaster.
    // The 64-bit result is cut to 32 bits to match the sum.
    sum += static_cast<std::int32_t>(StampWithMaster(feature));
  }
  return sum;
}
