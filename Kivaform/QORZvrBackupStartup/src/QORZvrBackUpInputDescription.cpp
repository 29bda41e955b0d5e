// The input description of a back-up 3D element: its feature type, its main input, found for a wireframe
// feature by the votes of its naming nodes, and the features it modifies.

#include "Kivaform/QORZvrBackupStartup/QORZvrBackUpInputDescription.h"

#include <optional>
#include <vector>

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/GeometricalElements/QORI3DGeometricalElement.h"
#include "Host/Modeler/Structure/QORIStructureAnalyse.h"
#include "Host/Naming/QORBrpObject.h"
#include "Host/Naming/QORBrpScope.h"
#include "Kivaform/QORZvrBackupStartup/QORZvrBackUp.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"

QOR_REGISTER(QORZvrBackUpInputDescription)
    .Kind(4)
    .Base("QORIniInputDescriptionAdaptor")
    .Component("Kivaform")
    .Extends("FeatureBackUpGeoElem3D")
    .Answers<QORIInputDescription>();

namespace {

/// The direct parents of the feature that are 3D elements and features, each once, in the structure
/// analysis's order; nothing when the feature has no structure analysis.
std::optional<QORListValQORBaseUnknown_var> ThreeDimensionalParents(const QORISpecObject_var& feature) {
  const auto analysis = As<QORIStructureAnalyse>(feature);
  if (!analysis) return std::nullopt;
  QORListValQORBaseUnknown_var parents;
  analysis->AnalyseDirectParents(QORI3DGeometricalElement::InterfaceName(), parents);
  QORListValQORBaseUnknown_var candidates;
  for (const QORBaseUnknown_var& parent : parents)
    if (parent && As<QORISpecObject>(parent) && candidates.Locate(parent) == 0) candidates.Append(parent);
  return candidates;
}

/// The votes that the feature's naming nodes cast for the features they come from: a node of the feature's
/// own scope votes through each of its fathers, any other node for the feature of its scope. Only votes for
/// a candidate are kept, in the scope's order. Nothing, for a feature without a scope or with a broken node.
std::optional<QORListValQORBaseUnknown_var> NodeVotes(const QORISpecObject_var& feature,
                                                      const QORListValQORBaseUnknown_var& candidates) {
  QORBrpScope* scope = QORMfGNServices::GetScope(feature, nullptr, 0);
  if (!scope) return std::nullopt;
  QORListValQORBaseUnknown_var votes;
  auto vote = [&](QORBrpScope* from) {
    const QORBaseUnknown_var owner = QORMfBRepServices::FindFeature(from, QORMfBRepServices::FindAlways);
    if (owner && candidates.Locate(owner) > 0) votes.Append(owner);
  };
  for (QORBrpObject* node : scope->GetNodes()) {
    if (!node) return std::nullopt;
    if (node->GetScope() != scope) {
      vote(node->GetScope());
      continue;
    }
    for (QORBrpObject* father : node->GetFathers()) {
      if (!father) return std::nullopt;
      vote(father->GetScope());
    }
  }
  return votes;
}

/// The candidate with the most votes, the first in candidate order on a tie; empty when none has a vote.
QORBaseUnknown_var Elected(const QORListValQORBaseUnknown_var& candidates, const QORListValQORBaseUnknown_var& votes) {
  QORBaseUnknown_var winner;
  int best = 0;
  for (const QORBaseUnknown_var& candidate : candidates) {
    int count = 0;
    for (const QORBaseUnknown_var& ballot : votes)
      if (ballot == candidate) ++count;
    if (count > best) {
      best = count;
      winner = candidate;
    }
  }
  return winner;
}

/// A main input found: a feature that modifies it, or a creation when none came back.
void SetFeatureTypeFromMaster(const QORBaseUnknown_var& master, QORIInputDescription::FeatureType& type) {
  type = master ? QORIInputDescription::FeatureType_Modification : QORIInputDescription::FeatureType_Creation;
}

}  // namespace

HRESULT QORZvrBackUpInputDescription::GetFeatureType(FeatureType& type) {
  const QORBaseUnknown_var feature(Identity());
  if (!feature) return E_FAIL;
  QORBaseUnknown_var master;
  const HRESULT shape = QORZvrBackUp::IsAMechanicalShapeFeature(feature, &master);
  if (shape == S_OK) SetFeatureTypeFromMaster(master, type);
  if (shape != S_FALSE) return shape == S_OK ? S_OK : E_FAIL;
  unsigned char isShape = 0;
  const HRESULT udf = QORZvrBackUp::IsAnUDF(feature, isShape, &master);
  if (udf == S_OK) SetFeatureTypeFromMaster(master, type);
  if (udf != S_FALSE) return udf == S_OK ? S_OK : E_FAIL;
  const HRESULT wireframe = QORZvrBackUp::IsAWFSFeature(feature, &type);
  return wireframe == S_FALSE ? E_FAIL : wireframe;
}

HRESULT QORZvrBackUpInputDescription::GetMainInput(QORBaseUnknown_var& input) {
  const QORBaseUnknown_var feature(Identity());
  if (!feature) return E_FAIL;
  // A shape feature answers S_OK even when its input has no value: the handle then stays as it was.
  if (const HRESULT shape = QORZvrBackUp::IsAMechanicalShapeFeature(feature, &input); shape != S_FALSE) return shape;
  unsigned char isShape = 0;
  if (const HRESULT udf = QORZvrBackUp::IsAnUDF(feature, isShape, &input); udf != S_FALSE) return input ? udf : E_FAIL;
  auto type = static_cast<FeatureType>(-1);
  if (QORZvrBackUp::IsAWFSFeature(feature, &type) != S_OK || type != FeatureType_Modification) return E_FAIL;
  return FindWireframeMainInput(input);
}

HRESULT QORZvrBackUpInputDescription::FindWireframeMainInput(QORBaseUnknown_var& input) {
  const auto feature = As<QORISpecObject>(QORBaseUnknown_var(Identity()));
  if (!feature) return E_FAIL;
  const auto candidates = ThreeDimensionalParents(feature);
  if (candidates && candidates->Size() == 0) return E_FAIL;
  if (candidates && candidates->Size() == 1) {
    input = (*candidates)[1];
    return S_OK;
  }
  const QORListValQORBaseUnknown_var none;
  const auto votes = NodeVotes(feature, candidates ? *candidates : none);
  if (!votes) return E_FAIL;
  const QORBaseUnknown_var winner = Elected(candidates ? *candidates : none, *votes);
  if (!winner) return E_FAIL;
  input = winner;
  return S_OK;
}

HRESULT QORZvrBackUpInputDescription::GetListOfModifiedFeatures(QORListValQORBaseUnknown_var& features) {
  QORBaseUnknown_var main;
  if (GetMainInput(main) != S_OK || !main) return E_FAIL;
  // The main input is listed only through the parents or the nodes below, like any other modified feature.
  const auto feature = As<QORISpecObject>(QORBaseUnknown_var(Identity()));
  if (!feature) {
    features.RemoveDuplicates();
    return S_OK;
  }
  const auto candidates = ThreeDimensionalParents(feature);
  if (candidates && candidates->Size() == 0) return E_FAIL;
  if (candidates && candidates->Size() == 1) {
    features.Append((*candidates)[1]);
    return S_OK;
  }
  const QORListValQORBaseUnknown_var none;
  const auto votes = NodeVotes(feature, candidates ? *candidates : none);
  if (!votes) return E_FAIL;
  features.Append(*votes);
  features.RemoveDuplicates();
  return S_OK;
}
