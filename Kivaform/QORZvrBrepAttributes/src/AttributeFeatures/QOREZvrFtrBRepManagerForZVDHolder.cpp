// The holder of a sub-element's colour or named attribute along its parent list: for one listed feature, its
// colour or attribute B-rep feature that stands for the sub-element; across the list, the first B-rep
// feature, knowledge parameter or naming node that holds the name.

#include <algorithm>
#include <memory>
#include <vector>

#include "Host/Features/QORIDescendants.h"
#include "Host/Features/QORIProperty.h"
#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Knowledge/QORKnqAttributeParm.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Update/QORIMechanicalProperties.h"
#include "Host/Visualization/QORI3DGeoVisu.h"
#include "Host/Visualization/QORIVisProperties.h"
#include "Host/Visualization/QORIZviExportVisProperties.h"
#include "Kivaform/QORZvrBrepAttributes/QOREZvrFtrBRepManagerForZVD.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrBRepAttributeServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrFtrBrepsAndFeature.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrNodesAndFeatureList.h"

namespace {

// FindAttributeHolder passes its mode on to GetBRepFeatureOfFeature as the type, so this value
// also serves there as the mode of the colour walk.
constexpr int kColourType = 4;
/// Modes of FindAttributeHolder.
constexpr int kAttributeFeature = 0;
constexpr int kParameter = 1;
constexpr int kListingFeature = 2;
// In this mode the B-rep features of the parents are skipped and the name is looked for on the
// naming nodes alone.
constexpr int kNodesOnly = 3;
/// Property types of the displayed-colour check.
constexpr int kColourProperty = 0;
constexpr int kOpacityProperty = 1;
// The one value above 1 that IsDisplayedColour accepts; it compares colour and opacity together.
constexpr int kColourAndOpacity = 11;
constexpr int kWholeTree = 2;
constexpr const char* kAttributesList = "ZNDMfAttributesList";

bool HoldsKey(const QORBaseUnknown_var& candidate, const char* key) {
  const auto property = As<QORIProperty>(candidate);
  return property && property->HasProperty(key);
}

/// Same length, and either one same node or equal sorted node keys.
bool SameNodes(const QORListPtrQORBrpObject& first, const QORListPtrQORBrpObject& second) {
  // Two empty lists count as equal. Order does not matter but repeats do: keys 7, 3 match 3, 7,
  // while 3, 3 do not. A null node takes part as key 0, and single nodes are compared by pointer,
  // not by key.
  if (first.Size() != second.Size()) return false;
  if (first.Size() == 1) return first[1] == second[1];
  auto keys = [](const QORListPtrQORBrpObject& nodes) {
    std::vector<std::uint32_t> answer;
    for (QORBrpObject* node : nodes) answer.push_back(node ? node->GetKey() : 0);
    std::sort(answer.begin(), answer.end());
    return answer;
  };
  return keys(first) == keys(second);
}

/// Where the comparison with the owner's nodes stands for one candidate.
enum class Verdict { Next, Answer, Fail };

}  // namespace

// Tries the attribute features recorded in the list first, except for colours, then the candidates
// that carry the property key. A candidate counts once one of its nodes is in the list; unless the
// feature is a datum, its nodes must also equal the owner's, and the first candidate that merely
// touched the list is the fallback. brep is overwritten while candidates are tried, so it is
// meaningful only on S_OK.
HRESULT QOREZvrFtrBRepManagerForZVD::GetBRepFeatureOfFeature(const QORISpecObject_var& feature,
                                                             QORZvrNodesAndFeatureList* list, QORISpecObject_var& brep,
                                                             int type) {
  if (!feature || !list) return E_FAIL;
  const char* key = type == kColourType ? "FeatureForColor" : "FeatureForAttributes";
  const bool datum = IsADatum(feature);
  // The owner's nodes are computed once, at the first comparison that needs them.
  bool ownerKnown = false;
  bool ownerHasAccess = false;
  QORListPtrQORBrpObject ownerNodes;
  auto compare = [&](const QORListPtrQORBrpObject& nodes) {
    // The flag is set before the attempt, so a failed owner lookup is not repeated either; later
    // comparisons then give Fail at once.
    if (!ownerKnown) {
      ownerKnown = true;
      QORZvrVisPropOwner owner;
      if (SUCCEEDED(GetFeatureForVisProperties(owner, type == 0 ? 1 : 0, 0)) && owner.access) {
        ownerHasAccess = true;
        owner.access->GetNodes(ownerNodes);
      }
    }
    // Fail ends the whole search with E_FAIL, even when a fallback candidate is already
    // remembered.
    if (!ownerHasAccess) return Verdict::Fail;
    return SameNodes(nodes, ownerNodes) ? Verdict::Answer : Verdict::Next;
  };
  QORISpecObject_var remembered;
  QORListValQORISpecObject_var candidates;
  QORZvrNodesAndFeature* entry = list->Get(list->LocateFeature(feature));
  QORZvrFtrBrepsAndFeature* record = entry ? entry->record : nullptr;
  if (type != kColourType && record) {
    candidates = record->GetAttributeFeatures();
    for (const QORISpecObject_var& candidate : candidates) {
      brep = candidate;
      QORListPtrQORBrpObject resolved;
      QORListPtrQORBrpObject* nodes = nullptr;
      // Nodes already held by the record are preferred; otherwise the candidate is resolved for
      // the first view only, and the pointer then aims at the local list, which lives just for
      // this candidate.
      if (FAILED(record->GetNodesOfBRepFeature(candidate, type, nodes)) || !nodes) {
        if (FAILED(GetNodesOfBRepFeature(As<QORIMfBRep>(candidate), resolved, 1))) continue;
        nodes = &resolved;
      }
      for (QORBrpObject* node : *nodes) {
        if (list->LocateNode(node) == 0) continue;
        Verdict verdict = Verdict::Answer;
        if (!datum) {
          if (!remembered) remembered = candidate;
          verdict = compare(*nodes);
        }
        if (verdict == Verdict::Fail) return E_FAIL;
        if (verdict == Verdict::Next) continue;
        // A candidate whose only node has neither fathers nor sons is dropped from the record but
        // is still the answer, since brep keeps it. The loop is left right after the removal.
        if (node->GetFathers().empty() && node->GetSons().empty() && nodes->Size() <= 1)
          record->RemoveBRepFeature(candidate, type);
        return S_OK;
      }
    }
    // With owner nodes A and a candidate on A and B, the sizes differ, so the candidate is no
    // exact match but is returned here. The second walk is then not reached.
    if (remembered) {
      brep = remembered;
      return S_OK;
    }
  }
  const auto descendants = As<QORIDescendants>(feature);
  if (!descendants) return E_FAIL;
  // Recorded features that did not touch the list are walked again below, this time filtered by
  // the key and with their nodes resolved afresh; the children are fetched only when there are
  // none.
  if (candidates.IsEmpty()) candidates = descendants->GetAllChildren(QORIMfBRep::InterfaceName());
  for (const QORISpecObject_var& candidate : candidates) {
    if (!HoldsKey(QORBaseUnknown_var(candidate), key)) continue;
    brep = candidate;
    QORListPtrQORBrpObject nodes;
    if (FAILED(GetNodesOfBRepFeature(As<QORIMfBRep>(candidate), nodes, 1))) continue;
    for (QORBrpObject* node : nodes) {
      if (list->LocateNode(node) == 0) continue;
      if (datum) return S_OK;
      if (!remembered) remembered = candidate;
      const Verdict verdict = compare(nodes);
      if (verdict == Verdict::Fail) return E_FAIL;
      if (verdict == Verdict::Answer) return S_OK;
    }
  }
  if (!remembered) return E_FAIL;
  brep = remembered;
  return S_OK;
}

// Success alone does not mean a match: S_OK comes back with same false when there is no body, no
// visualization or no face to compare, so callers must test both.
HRESULT QOREZvrFtrBRepManagerForZVD::IsDisplayedColour(const QORISpecObject_var& brep, int propertyType, bool& same) {
  same = false;
  const QORIBRepAccess_var access = As<QORIBRepAccess>(access_.Get());
  if (!brep || !access) return E_FAIL;
  const auto properties = As<QORIVisProperties>(brep);
  if (!properties || (propertyType >= 2 && propertyType != kColourAndOpacity)) return E_FAIL;
  QORVisPropertiesValues values;
  properties->GetPropertiesAtt(values, static_cast<QORVisPropertyType>(propertyType), QORVPMesh);
  const QORListValQORCell_var cells = access->GetCellsOfDimension(2);
  const QORBody_var body = access->GetBody();
  const auto visu = As<QORI3DGeoVisu>(body);
  if (!body || !visu || cells.IsEmpty()) return S_OK;
  const QORRep_var representation = visu->GetRep();
  unsigned int red = 0, green = 0, blue = 0, opacity = 0;
  values.GetColor(red, green, blue);
  values.GetOpacity(opacity);
  for (const QORCell_var& cell : cells) {
    QORGraphicAttributeSet shown;
    int hidden = 0;
    QOR3DRep* found = nullptr;
    QOR3DRep* feature = nullptr;
    // A cell that the body does not draw under its own representation shows whatever it is given.
    if (!representation || !cell ||
        FAILED(GetGraphicAttributeFromSceneGraph(cell->GetTag(), kWholeTree, representation.Get(), shown, hidden, found,
                                                 feature))) {
      same = true;
      break;
    }
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    shown.GetColor(r, g, b, a);
    bool differs = false;
    // For a feature of 255, 0, 0 with opacity 255 and a cell shown as 255, 0, 0 with 128, type 0
    // finds no difference, while types 1 and 11 do.
    if (propertyType == kColourProperty || propertyType == kColourAndOpacity)
      differs = r != red || g != green || b != blue;
    if (propertyType == kOpacityProperty || propertyType == kColourAndOpacity) differs = differs || a != opacity;
    // One matching cell is enough, and a later differing cell does not reset the result.
    if (!differs) same = true;
  }
  return S_OK;
}

// Walks the parents of the sub-element until a B-rep feature yields the holder. What is returned
// depends on the mode: the B-rep feature itself, a knowledge parameter or a naming node.
QORBaseUnknown_var QOREZvrFtrBRepManagerForZVD::FindAttributeHolder(const QORUnicodeString& name, int mode,
                                                                    QORZvrNodesAndFeatureList* list, int propertyType) {
  QORBaseUnknown_var holder;
  const QORIBRepAccess_var access = As<QORIBRepAccess>(access_.Get());
  if (!access) return holder;
  std::unique_ptr<QORZvrNodesAndFeatureList> own;
  if (!list) {
    own = std::make_unique<QORZvrNodesAndFeatureList>();
    list = own.get();
  }
  int count = list->Size();
  // A list that already has entries is walked as it stands; the parents are computed only for an
  // empty one.
  if (count < 1) count = QORZvrBRepAttributeServices::FindParents(access, *list, mode);
  bool brepHolder = false;
  try {
    for (int position = 1; position <= count && !brepHolder; ++position) {
      const QORZvrNodesAndFeature* entry = list->Get(position);
      if (!entry) continue;
      const QORISpecObject_var feature = entry->feature;
      if (IsInactive(feature)) continue;
      if (feature && entry->TestFlag(QORZvrNodesAndFeature::HasBRepFeatures) == S_OK && mode != kNodesOnly) {
        QORISpecObject_var brep;
        if (SUCCEEDED(GetBRepFeatureOfFeature(feature, list, brep, mode))) {
          if (mode == kAttributeFeature || mode == kColourType) {
            bool same = false;
            // With a single parent the B-rep feature is taken without looking at the display.
            if (list->Size() == 1 || (SUCCEEDED(IsDisplayedColour(brep, propertyType, same)) && same)) {
              holder = QORBaseUnknown_var(brep);
              brepHolder = true;
            }
            // In modes 0 and 4 a parent with a matching B-rep feature does not have its nodes
            // searched, even when the display check turned that feature down.
            continue;
          }
          const auto attributes = As<QORISpecAttrAccess>(brep);
          const QORISpecAttrKey_var key = AttributeKeyOf(attributes, kAttributesList);
          if (key && attributes->GetListOfStrings(key).Locate(name) != 0) {
            if (mode == kParameter)
              holder = QORKnq_GetParm(attributes, name.ConvertToChar().c_str(), 1);
            else if (mode == kListingFeature)
              holder = QORBaseUnknown_var(brep);
            // A parameter lookup that gives nothing falls through to the nodes of the same parent.
            if (holder) {
              brepHolder = true;
              continue;
            }
          }
        }
      }
      if (entry->TestFlag(QORZvrNodesAndFeature::AttributesOnNodes) != S_OK ||
          (mode != kAttributeFeature && mode != kParameter && mode != kNodesOnly))
        continue;
      for (QORBrpObject* node : entry->nodes) {
        QORIKnqParm_var parameter;
        // A parameter on the node takes precedence; the node itself is the holder only when the
        // count is positive without one.
        const int found = QORZvrBRepAttributeServices::GetKnqOnNode(node, parameter, name);
        if (parameter) {
          holder = parameter;
          break;
        }
        if (found > 0) {
          holder = QORBaseUnknown_var(node);
          break;
        }
      }
    }
  } catch (const QORThrown& error) {
    // An exception empties even a caller's list, whatever the mode, and returns the holder reached
    // so far.
    error.Flush();
    list->Clear();
    return holder;
  }
  // A caller's list stays as it is after a colour or attribute B-rep holder of modes 0, and after a colour
  // walk without holder; otherwise it is emptied.
  const bool keep = (brepHolder && mode == kAttributeFeature) || (!brepHolder && mode == kColourType);
  // A holder found on a node leaves brepHolder false, so in mode 0 the caller's list is emptied in
  // that case.
  if (!own && !keep) list->Clear();
  return holder;
}
