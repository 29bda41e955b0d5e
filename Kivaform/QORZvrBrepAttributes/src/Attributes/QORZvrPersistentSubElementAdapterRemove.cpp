// Removing the attributes of a persistent sub-element: one name from the nearest attribute B-rep feature
// that lists it, or names (or all attributes) from every attribute B-rep feature along the ancestors of the
// sub-element's naming nodes. Attributes held on the naming nodes of an import are never removed here.

#include <vector>

#include "Host/Modeler/Structure/QORMfModes.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Product/QORISketch.h"
#include "Kivaform/QORMfImport/QORIMechanicalImportInternal.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrNodesAndFeatureList.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrPersistentSubElementAdapter.h"
#include "Kivaform/QORZvrBrepAttributes/src/QORZvrAttributeFeatures.h"
#include "Kivaform/QORZvrBrepAttributes/src/QORZvrAttributeManager.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"

namespace {

constexpr int kAttributeFeature = 0;
constexpr int kHolderListingFeature = 2;
constexpr int kHolderOnNodes = 3;
/// The report type under which the ancestors of a node are followed.
constexpr QORMfNodeReportType kAncestorReport = MfNodeGeneration;

/// Removes the name from the list attribute of the B-rep feature and its attribute of the name; true when
/// the feature listed the name. `emptied` is set when the name was the last one, the list attribute then
/// being removed too.
bool RemoveListedName(const QORISpecObject_var& brep, const QORUnicodeString& name, bool& emptied, bool& removed) {
  const auto access = As<QORISpecAttrAccess>(brep);
  const QORISpecAttrKey_var key = AttributeKeyOf(access, kZvrAttributesList);
  if (!key) return false;
  QORListValQORUnicodeString listed = access->GetListOfStrings(key);
  const int position = listed.Locate(name);
  if (position == 0) return false;
  listed.RemovePosition(position);
  emptied = listed.IsEmpty();
  if (emptied)
    brep->RemoveAttribute(kZvrAttributesList);
  else
    access->SetListOfStrings(key, listed);
  const std::string text = name.ConvertToChar();
  removed = static_cast<bool>(brep->GetAttribute(text.c_str()));
  if (removed) brep->RemoveAttribute(text.c_str());
  return true;
}

/// Removes every listed attribute and the list attribute itself.
void RemoveAllListed(const QORISpecObject_var& brep) {
  for (const QORUnicodeString& name : QORZvrListedAttributeNames(brep)) {
    const std::string text = name.ConvertToChar();
    if (brep->GetAttribute(text.c_str())) brep->RemoveAttribute(text.c_str());
  }
  if (const auto access = As<QORISpecAttrAccess>(brep))
    if (const QORISpecAttrKey_var key = access->GetAttrKey(kZvrAttributesList))
      access->SetListOfStrings(key, QORListValQORUnicodeString());
  brep->RemoveAttribute(kZvrAttributesList);
}

/// One feature that owns an ancestor of a naming node of the sub-element: its master, and the ancestor node
/// with its scope.
struct AncestorRecord {
  QORISpecObject_var master;
  QORBrpScope* scope;
  QORBrpObject* node;
};

/// The records of the features owning the node's ancestors, each with the first ancestor of its scope.
std::vector<AncestorRecord> AncestorRecordsOf(QORBrpObject* node) {
  std::vector<AncestorRecord> records;
  QORListValQORISpecObject_var features;
  QORListPtrQORBrpObject ancestors;
  const int count = QORMfGNServices::GetAncestorsFeatures(node, kAncestorReport, MfFathersOrSons_All, features,
                                                          &ancestors, nullptr, nullptr);
  if (count < 1 || ancestors.IsEmpty()) return records;
  for (int position = 1; position <= count && position <= features.Size(); ++position) {
    const QORBaseUnknown_var feature(features[position]);
    // A feature that the master query names nothing for is its own master.
    const QORISpecObject_var master = QORZvrMasterOf(features[position]);
    const std::uint32_t number = QORMfBRepServices::GetDiezele(feature);
    for (int at = 1; at <= ancestors.Size(); ++at) {
      QORBrpScope* scope = ancestors[at] ? ancestors[at]->GetScope() : nullptr;
      if (!scope || scope->GetIdentifier().GetULong32() != number) continue;
      records.push_back({master, scope, ancestors[at]});
      ancestors.RemovePosition(at);
      break;
    }
  }
  return records;
}

}  // namespace

/// The state of one removal along the ancestors of a sub-element.
struct QORZvrAttributeRemoval {
  const QORListValQORUnicodeString* names;
  std::vector<bool> found;
  bool onImportNodes = false;
  bool stopped = false;

  explicit QORZvrAttributeRemoval(const QORListValQORUnicodeString* asked)
      : names(asked), found(asked ? asked->Size() : 0, false) {}

  /// Notes the attributes that the naming nodes of an import hold: any, without names, or the first asked
  /// name that a node holds.
  void ScanImportNodes(const QORISpecObject_var& master) {
    QORBrpScope* scope = QORMfGNServices::GetScope(master, nullptr, 0);
    if (!scope || !scope->HasKNQ()) return;
    for (int position = 1; position <= scope->GetNbNodes(QORBrpScope::Cells); ++position) {
      QORBrpObject* node = scope->GetNode(position);
      const QORListValQORUnicodeString held = node ? node->GetAttributeList() : QORListValQORUnicodeString();
      if (held.IsEmpty()) continue;
      if (!names) {
        onImportNodes = true;
      } else {
        for (int asked = 1; asked <= names->Size(); ++asked) {
          if (held.Locate((*names)[asked]) == 0) continue;
          found[asked - 1] = true;
          onImportNodes = true;
          break;
        }
      }
      if (onImportNodes) return;
    }
  }

  /// Removes the asked names (or all) from the attribute B-rep feature, which goes when it lists no more.
  void RemoveFrom(const QORISpecObject_var& brep) {
    if (!brep->GetAttribute(kZvrAttributesList)) return;
    if (!names) {
      RemoveAllListed(brep);
      QORZvrDeleteAttributeFeature(brep);
      return;
    }
    for (int asked = 1; asked <= names->Size(); ++asked) {
      bool emptied = false, removed = false;
      if (!RemoveListedName(brep, (*names)[asked], emptied, removed)) continue;
      found[asked - 1] = true;
      if (emptied) {
        QORZvrDeleteAttributeFeature(brep);
        return;
      }
    }
  }

  void Visit(const AncestorRecord& record, QORIZviFtrBRepManagerForZVD& manager) {
    if (As<QORISketch>(record.master)) return;
    QORIBRepAccess_var decoded;
    try {
      decoded = QORBRepDecode(record.node, record.scope);
    } catch (const QORThrown& error) {
      error.Flush();
    }
    if (!decoded || !record.master) return;
    if (As<QORIMechanicalImportInternal>(record.master)) ScanImportNodes(record.master);
    manager.SetBRepAccess(QORBaseUnknown_var(decoded));
    QORIMfBRep_var brep;
    const HRESULT searched = manager.FindBRepFeature(record.master, brep, kAttributeFeature);
    if (searched == E_INVALIDARG || (SUCCEEDED(searched) && !brep)) {
      stopped = true;
      return;
    }
    if (const auto feature = As<QORISpecObject>(brep); SUCCEEDED(searched) && feature) RemoveFrom(feature);
  }

  HRESULT Answer() const {
    if (stopped) return E_UNEXPECTED;
    for (bool each : found)
      if (!each) return E_FAIL;
    return onImportNodes ? S_FALSE : S_OK;
  }
};

HRESULT QORZvrPersistentSubElementAdapter::RemoveAttributes(const QORListValQORUnicodeString* names,
                                                            const QORISpecObject_var& feature) {
  if (feature || (names && names->IsEmpty())) return E_INVALIDARG;
  const QORIBRepAccess_var access = Access();
  if (!access) return E_UNEXPECTED;
  QORListPtrQORBrpObject nodes;
  access->GetNodes(nodes);
  QORZvrAttributeRemoval removal(names);
  ResetCache();
  QORIZviFtrBRepManagerForZVD_var manager;
  if (FAILED(MakeManager(manager)) || nodes.IsEmpty()) return removal.Answer();
  for (QORBrpObject* node : nodes) {
    if (!node) continue;
    for (const AncestorRecord& record : AncestorRecordsOf(node)) {
      removal.Visit(record, *manager);
      if (removal.stopped) return removal.Answer();
    }
  }
  return removal.Answer();
}

HRESULT QORZvrPersistentSubElementAdapter::RemoveAttribute(const QORUnicodeString& name) {
  if (name.IsEmpty()) return E_INVALIDARG;
  ResetCache();
  HRESULT result = E_FAIL;
  QORISpecObject_var doomed;
  try {
    QORIZviFtrBRepManagerForZVD_var manager;
    if (FAILED(MakeManager(manager))) return result;
    if (const auto brep =
            As<QORISpecObject>(manager->FindAttributeHolder(name, kHolderListingFeature, cache_.get(), 0))) {
      bool emptied = false, removed = false;
      if (RemoveListedName(brep, name, emptied, removed)) {
        if (emptied) doomed = brep;
        if (removed) result = S_OK;
      }
    }
    manager->SetBRepAccess(QORBaseUnknown_var(Access()));
    // A name that the naming nodes of an import hold stays there.
    if (manager->FindAttributeHolder(name, kHolderOnNodes, nullptr, 0)) result = result == S_OK ? S_OK : S_FALSE;
  } catch (const QORThrown& error) {
    error.Flush();
    doomed = QORISpecObject_var();
  }
  if (doomed) QORZvrDeleteAttributeFeature(doomed);
  return result;
}
