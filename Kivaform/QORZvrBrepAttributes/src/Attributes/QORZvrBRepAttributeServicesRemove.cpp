// Removing applicative attributes and legacy colours: from attribute and colour B-rep features, and from
// the naming nodes that a linked-free import carries them on.

#include <set>

#include "Host/Features/LifeCycleObject.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Modeler/Colors/QORIZviFtrBRepManagerForZVD.h"
#include "Host/Modeler/Colors/QORZvlColor.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORBrpVisuAttributeOnNode.h"
#include "Host/Visualization/QORIVisProperties.h"
#include "Kivaform/QORMfImport/QORIMechanicalImportInternal.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORIZvrColorOnContextServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORMfGeomGPReportData.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrBRepAttributeServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrBrepAttributesError.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnNodeServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrFtrBrepsAndFeature.h"
#include "Kivaform/QORZvrBrepAttributes/src/QORZvrAttributeFeatures.h"
#include "Kivaform/QORZvrBrepAttributes/src/QORZvrAttributeManager.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"

namespace {

// Takes names off attribute B-rep features and off naming nodes, and strips one visual property,
// colour or opacity, from a list of faces. The face removal works on two sides: the colour B-rep
// feature found through the manager and the record cache, and the naming nodes, where only those
// of an import without link are changed. Each side yields S_OK, S_FALSE when nothing was removed,
// or a failure, and Combine folds the two into one outcome that is counted for the final result.
constexpr const char* kAttributesList = "ZNDMfAttributesList";
constexpr const char* kColorOnContextServices = "ZvrColorOnContextServices";
constexpr int kColourManager = 0;
// Passed as the type to RemoveGNColorOnNode, it drops the node's whole visual attribute; it is
// tested before the single property types and whatever the flag.
constexpr int kBothProperties = 11;

/// The outcome of one face of a removal, from its feature side and its node side.
enum class Outcome { Succeeded, Unchanged, Failed };

// One side that succeeds is enough, so S_OK with E_FAIL gives Succeeded. Unchanged needs S_FALSE
// from both sides; S_FALSE paired with a failure counts as Failed.
Outcome Combine(HRESULT feature, HRESULT node) {
  if (feature == S_OK || node == S_OK) return Outcome::Succeeded;
  if (feature == S_FALSE && node == S_FALSE) return Outcome::Unchanged;
  return Outcome::Failed;
}

bool SameColour(unsigned int red, unsigned int green, unsigned int blue, const QORVisPropertiesValues& values) {
  unsigned int r = 0, g = 0, b = 0;
  values.GetColor(r, g, b);
  return r == red && g == green && b == blue;
}

}  // namespace

// S_OK needs every name removed and counted: of three names with two removed the result is
// S_FALSE. A name given twice is not found the second time, which also gives S_FALSE. E_FAIL is
// left for names that were listed but had no attribute behind them.
HRESULT QORZvrBRepAttributeServices::RemoveAttributesOnFtrBRep(const QORIMfBRep_var& brep,
                                                               const QORListValQORUnicodeString& names,
                                                               QORListValQORUnicodeString& removed, int& count) {
  count = 0;
  if (!brep) return E_INVALIDARG;
  const auto feature = As<QORISpecObject>(brep);
  const auto access = As<QORISpecAttrAccess>(brep);
  const QORISpecAttrKey_var key = AttributeKeyOf(access, kAttributesList);
  if (!feature || !key) return E_FAIL;
  // No names means all of them: the listed names are handed back in removed and the whole feature
  // is deleted. count stays 0 on this path, so the caller has to read removed instead.
  if (names.IsEmpty()) {
    removed.Append(access->GetListOfStrings(key));
    QORZvrDeleteAttributeFeature(feature);
    return S_OK;
  }
  int notFound = 0;
  for (const QORUnicodeString& name : names) {
    QORListValQORUnicodeString stored = access->GetListOfStrings(key);
    // Positions start at 1 and 0 means the name is not listed. An attribute that the feature holds
    // outside the list is therefore never removed here.
    const int position = stored.Locate(name);
    if (position == 0) {
      ++notFound;
      continue;
    }
    stored.RemovePosition(position);
    access->SetListOfStrings(key, stored);
    const std::string text = name.ConvertToChar();
    // The name has left the stored list by now whether or not the attribute exists; only one that
    // existed is reported and counted.
    if (feature->GetAttribute(text.c_str())) {
      removed.Append(name);
      feature->RemoveAttribute(text.c_str());
      ++count;
    }
    // The last listed name takes the list attribute and the feature with it. The loop must stop
    // there, since the next turn would read the list of a deleted feature; names not yet reached
    // stay uncounted and keep the result from being S_OK.
    if (stored.IsEmpty()) {
      feature->RemoveAttribute(kAttributesList);
      QORZvrDeleteAttributeFeature(feature);
      break;
    }
  }
  if (count == names.Size()) return S_OK;
  if (count > 0 || notFound > 0) return S_FALSE;
  return E_FAIL;
}

HRESULT QORZvrBRepAttributeServices::RemoveGNAttributesOnNode(QORBrpObject*& node,
                                                              const QORListValQORUnicodeString& names) {
  if (!node) return E_INVALIDARG;
  // A scope without KNQ ends the call before the node is touched. A node that has no scope at all
  // goes on.
  if (node->GetScope() && !node->GetScope()->HasKNQ()) return S_FALSE;
  // Without names every knowledge attribute of the node goes; its other data (colours, history) stays.
  if (names.IsEmpty()) {
    // One removal that fails does not stop the others, but it makes the whole result E_FAIL. A
    // node with no attributes gives S_OK.
    HRESULT result = S_OK;
    for (const QORUnicodeString& name : node->GetAttributeList())
      if (FAILED(node->RemoveData(QORMfGeomGPReportData::KnqKey(name)))) result = E_FAIL;
    return result;
  }
  int done = 0, failures = 0;
  for (const QORUnicodeString& name : names) {
    if (name.IsEmpty()) continue;
    if (SUCCEEDED(node->RemoveData(QORMfGeomGPReportData::KnqKey(name))))
      ++done;
    else
      ++failures;
  }
  // Two removals and one failure give S_FALSE, and so do failures alone. E_FAIL remains for a list
  // that holds nothing but empty names, since these are skipped without being counted.
  if (done > 0) return failures == 0 ? S_OK : S_FALSE;
  return failures > 0 ? S_FALSE : E_FAIL;
}

// Colour and opacity share one attribute on the node, so removing one of them means setting it
// back to the scope's default. A node at (255, 0, 0) with opacity 128, against defaults (200, 200,
// 200) and 255, takes the default colour and keeps 128 when its colour is removed; had its opacity
// been 255, the whole attribute would go.
HRESULT QORZvrBRepAttributeServices::RemoveGNColorOnNode(QORBrpObject* node, int type, int flag) {
  QORBrpScope* scope = node ? node->GetScope() : nullptr;
  if (!scope || !scope->HasVisualProperty()) return E_FAIL;
  QORBrpVisuAttributeOnNode_var attribute;
  if (GetVisuAttributeOnNodeForColor(node, attribute) != S_OK || !attribute) return E_FAIL;
  if (type == kBothProperties) return node->RemoveData(QORBrpVisuAttributeOnNode::NodeDataKey());
  // A single property needs flag 0, and types other than colour and opacity are refused before
  // anything is changed.
  if ((type != QORVPColor && type != QORVPOpacity) || flag != 0) return E_FAIL;
  unsigned int red = 0, green = 0, blue = 0, opacity = 0, defaultOpacity = 0;
  attribute->GetColor(red, green, blue);
  attribute->GetOpacity(opacity);
  QORVisPropertiesValues defaults;
  QORZvrBehaviorType scopeType = 0;
  if (FAILED(QORZvlColor::GetDefaultColor(scope, defaults, scopeType))) return E_FAIL;
  defaults.GetOpacity(defaultOpacity);
  unsigned int defaultRed = 0, defaultGreen = 0, defaultBlue = 0;
  defaults.GetColor(defaultRed, defaultGreen, defaultBlue);
  const bool colourIsDefault = SameColour(red, green, blue, defaults);
  const bool opacityIsDefault = opacity == defaultOpacity;
  // Removing one property where the other is at its default leaves nothing of the node's own.
  if ((type == QORVPColor && opacityIsDefault) || (type == QORVPOpacity && colourIsDefault))
    return node->RemoveData(QORBrpVisuAttributeOnNode::NodeDataKey());
  // When the property to remove is at its default already, neither call applies and the attribute
  // is set back as it was read.
  if (type == QORVPColor && !colourIsDefault)
    attribute->SetComputedValue(QORBrpVisuAttributeOnNode::Color, {defaultRed, defaultGreen, defaultBlue}, opacity);
  if (type == QORVPOpacity && !opacityIsDefault)
    attribute->SetComputedValue(QORBrpVisuAttributeOnNode::Opacity, {red, green, blue}, defaultOpacity);
  return SetVisuAttributeOnNodeForColor(node, attribute.Get());
}

// One node removed is enough for S_OK. Otherwise a linked import or a node without colour gives
// S_FALSE, and E_FAIL is left for failed removals, other answers of the import test or an empty
// node list. linkedImport is set whenever a linked import is met, even if the result is S_OK, and
// holds the last one.
HRESULT QORZvrBRepAttributeServices::RemoveColorOnNodeIfFeatureIsADatum(QORIBRepAccess_var access,
                                                                        QORISpecObject_var& linkedImport,
                                                                        QORVisPropertyType type) {
  if (!access) return E_INVALIDARG;
  QORListPtrQORBrpObject nodes;
  QORINamingContext_var context;
  if (!As<QORIVisProperties>(access) || FAILED(GetNodesForAttr(access, nodes)) ||
      FAILED(GetNamingContext(access, context)) || !context)
    return E_FAIL;
  bool succeeded = false, linked = false, withoutColour = false;
  const QORISpecObject_var master = QORZvrMasterOf(access->GetFeature());
  for (QORBrpObject* node : nodes) {
    QORBrpVisuAttributeOnNode_var colour;
    if (GetVisuAttributeOnNodeForColor(node, colour) != S_OK) {
      withoutColour = true;
      continue;
    }
    const QORISpecObject_var feature = GetSpec(node, context);
    const HRESULT import = IsImportWithoutLink(QORBaseUnknown_var(feature));
    if (import == S_OK) {
      HRESULT removed = E_FAIL;
      // Where the master keeps colours on nodes, the reset goes through the colour service with a
      // list of one node, so that each node has its own outcome. If the service cannot be created,
      // removed stays E_FAIL.
      if (QORZvrColorOnNodeServices::COLORS_ON_NODES(master)) {
        if (const auto colours = QORCreateInstance<QORIZvrColorOnContextServices>(kColorOnContextServices)) {
          QORListPtrQORBrpObject single{node};
          removed = colours->ResetBufferedGPOnNodes(QORMfBRepServices::FindFeature(node->GetScope(), 0), type, single);
        }
      } else {
        removed = RemoveGNColorOnNode(node, type, 0);
      }
      if (SUCCEEDED(removed)) succeeded = true;
    } else if (import == S_FALSE) {
      linked = true;
      linkedImport = feature;
    }
  }
  if (succeeded) return S_OK;
  if (linked || withoutColour) return S_FALSE;
  return E_FAIL;
}

HRESULT QORZvrBRepAttributeServices::RemoveGPPropertyOnFaces(const QORListValQORBaseUnknown_var& faces,
                                                             QORVisPropertyType type) {
  if (faces.IsEmpty()) return E_INVALIDARG;
  const QORISpecObject_var first = QORZvrFirstFeatureOf(faces);
  QORIZviFtrBRepManagerForZVD_var manager;
  // Without a manager no colour can be removed: the call fails rather than report an untouched part as done.
  if (!first || FAILED(QORZvrMakeAttributeManager(QORBaseUnknown_var(first), kColourManager, manager)) || !manager)
    return E_FAIL;
  QORZvrFtrBrepsAndFeatureList cache;
  QORZvrBrepAttributesError_var error;
  std::set<std::uint32_t> importsSeen;
  int succeeded = 0, unchanged = 0, failedCount = 0, withoutNodes = 0;
  for (const QORBaseUnknown_var& face : faces) {
    const QORIBRepAccess_var access = As<QORIBRepAccess>(face);
    HRESULT featureSide = E_FAIL;
    HRESULT nodeSide = E_FAIL;
    if (access && As<QORIVisProperties>(access) && manager) {
      // From here S_FALSE stands for a face with no matching B-rep feature. A face that does not
      // get this far keeps E_FAIL on both sides and counts as Failed.
      featureSide = S_FALSE;
      manager->SetBRepAccess(QORBaseUnknown_var(access));
      QORZvrVisPropOwner owner;
      manager->GetFeatureForVisProperties(owner, 0, 0);
      QORIMfBRep_var brep;
      if (owner.faceOwner)
        if (QORZvrFtrBrepsAndFeature* record = cache.GetRecord(cache.FindOrCreate(owner.faceOwner, kColours)))
          record->FindMatchingBRepFeature(QORBaseUnknown_var(access), kColours, manager.Get(), brep, 0);
      if (brep) {
        const auto properties = As<QORIVisProperties>(brep);
        featureSide = E_FAIL;
        if (properties && (type == QORVPColor || type == QORVPOpacity)) {
          // When the reset answers S_FALSE the B-rep feature itself is deleted, as an attribute
          // feature if it has a father and through its life cycle otherwise. The feature side then
          // counts as done.
          featureSide = properties->ResetPropertiesAtt(type, QORVPMesh);
          if (featureSide == S_FALSE) {
            const auto spec = As<QORISpecObject>(brep);
            if (spec && spec->GetFather())
              QORZvrDeleteAttributeFeature(spec);
            else if (const auto life = As<LifeCycleObject>(brep))
              life->remove(0);
            featureSide = S_OK;
          }
        }
      }
      QORISpecObject_var linked;
      nodeSide = RemoveColorOnNodeIfFeatureIsADatum(access, linked, type);
      if (nodeSide == S_FALSE && linked) {
        // A linked import turns the node side into a failure, so the face is Failed unless its
        // B-rep feature gave S_OK.
        nodeSide = E_FAIL;
        const std::uint32_t number = QORMfBRepServices::GetDiezele(QORBaseUnknown_var(linked));
        QORBrpScope* scope = QORZvlGNServices::GetScope(QORBaseUnknown_var(linked), nullptr, 0);
        // The insertion stands in the condition so that each linked import is examined once, and
        // none after an error exists. The error is only kept here; it is reported if the whole
        // call ends in failure.
        if (!error && importsSeen.insert(number).second && As<QORIMechanicalImportInternal>(linked) && scope &&
            scope->HasVisualProperty())
          error = QORZvrBrepAttributesError::Make(QORZvrBrepAttributesError::kLinkedColours);
      }
    }
    switch (Combine(featureSide, nodeSide)) {
      case Outcome::Succeeded:
        ++succeeded;
        break;
      case Outcome::Unchanged:
        ++unchanged;
        break;
      case Outcome::Failed: {
        ++failedCount;
        QORListPtrQORBrpObject nodes;
        if (access) access->GetNodes(nodes);
        if (nodes.IsEmpty()) ++withoutNodes;
        break;
      }
    }
  }
  const int count = faces.Size();
  auto failure = [&] { return error ? QORZvrBrepAttributesError::Report(error, __FILE__, __LINE__) : E_FAIL; };
  // Tested first, so one failed face without nodes fails the call even where other faces
  // succeeded. Apart from that, three faces with two removed and one unchanged give S_FALSE, as do
  // faces that are all unchanged.
  if (withoutNodes > 0) return failure();
  if (succeeded == count) return S_OK;
  if (failedCount == count) return failure();
  if (failedCount > 0 || unchanged > 0) return S_FALSE;
  return failure();
}

HRESULT QORZvrBRepAttributeServices::RemoveOpacityOnFaces(const QORListValQORBaseUnknown_var& faces) {
  return RemoveGPPropertyOnFaces(faces, QORVPOpacity);
}
