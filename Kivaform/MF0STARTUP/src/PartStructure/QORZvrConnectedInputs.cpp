// The connected groups of a set's features: the graph of their modification chains, the merging of
// groups, the final feature and initial input of each, and their dump.

#include "Kivaform/MF0STARTUP/QORZvrConnectedInputs.h"

#include <algorithm>
#include <iostream>

#include "Host/Features/QORIDescendants.h"
#include "Host/Modeler/Structure/QORIInputDescription.h"
#include "Kivaform/MF0GEOM/QORMfFeatureServices.h"

namespace {

using FeatureType = QORIInputDescription::FeatureType;

bool IsCreationLike(FeatureType type) {
  return type == QORIInputDescription::FeatureType_Creation || type == QORIInputDescription::FeatureType_Other;
}

std::string NameOf(const QORBaseUnknown_var& feature) {
  return QORMfFeatureServices::GetFeatureName(As<QORISpecObject>(feature)).ConvertToChar();
}

}  // namespace

QORZvrConnectedInputs::QORZvrConnectedInputs(const QORBaseUnknown_var& set) { CreateGraph(set); }

HRESULT QORZvrConnectedInputs::CreateGraph(const QORBaseUnknown_var& set) {
  groups_ = 0;
  HRESULT result = S_OK;
  if (const auto descendants = As<QORIDescendants>(set))
    for (const auto& child : descendants->GetAllChildren(QORIInputDescription::InterfaceName())) {
      int group = 0;
      if (FAILED(CreateNode(child, group, QORBaseUnknown_var()))) {
        result = E_FAIL;
        break;
      }
    }
  for (int group = 1; group <= groups_; ++group) initialInputs_.Append(QORBaseUnknown_var());
  return result;
}

HRESULT QORZvrConnectedInputs::CreateNode(const QORBaseUnknown_var& feature, int& group,
                                          const QORBaseUnknown_var& father) {
  if (const int node = nodes_.Locate(feature)) {
    // A feature modified by two features of the set has no single group. Met again without a father (the
    // walk over the set reaching what a feature listed before it modifies), it keeps the one it has.
    if (fathers_[node] && father && fathers_[node] != father) return E_FAIL;
    if (father) fathers_.Replace(node, father);
    group = indices_[node];
    return S_FALSE;
  }
  if (visiting_.Locate(feature)) return S_OK;
  visiting_.Append(feature);
  const auto description = As<QORIInputDescription>(feature);
  if (!description) {
    group = NewGroup();
    AddNode(feature, group, father);
    return S_OK;
  }
  FeatureType type = QORIInputDescription::FeatureType_Creation;
  if (FAILED(description->GetFeatureType(type))) return E_FAIL;
  if (IsCreationLike(type)) {
    if (group == 0) group = NewGroup();
    AddNode(feature, group, father);
    return S_OK;
  }
  if (type != QORIInputDescription::FeatureType_Modification) return E_FAIL;
  QORListValQORBaseUnknown_var modified;
  if (FAILED(description->GetListOfModifiedFeatures(modified))) return E_FAIL;
  HRESULT result = S_OK;
  int running = 0;
  for (const auto& entry : modified) {
    if (!entry) {
      result = E_FAIL;
      continue;
    }
    int entryGroup = running;
    if (FAILED(CreateNode(entry, entryGroup, feature))) {
      result = E_FAIL;
      break;
    }
    if (running == 0) running = entryGroup;
    if (entryGroup != running) {
      MergeGroups(entryGroup, running);
      running = std::min(entryGroup, running);
    }
  }
  group = running;
  AddNode(feature, running, father);
  return result;
}

void QORZvrConnectedInputs::MergeGroups(int first, int second) {
  const int high = std::max(first, second), low = std::min(first, second);
  for (int node = 1; node <= indices_.Size(); ++node) {
    if (indices_[node] == high)
      indices_.Replace(node, low);
    else if (indices_[node] > high)
      indices_.Replace(node, indices_[node] - 1);
  }
  --groups_;
}

void QORZvrConnectedInputs::AddNode(const QORBaseUnknown_var& feature, int group, const QORBaseUnknown_var& father) {
  nodes_.Append(feature);
  indices_.Append(group);
  fathers_.Append(father);
  visiting_.RemoveValue(feature);
}

HRESULT QORZvrConnectedInputs::GetSet(const QORBaseUnknown_var& feature, int& group) const {
  const int node = nodes_.Locate(feature);
  if (!node) return E_FAIL;
  group = indices_[node];
  return S_OK;
}

HRESULT QORZvrConnectedInputs::GetFinalSetFeature(int group, QORBaseUnknown_var& final) const {
  for (int node = 1; node <= nodes_.Size(); ++node)
    if (indices_[node] == group && !fathers_[node]) {
      final = nodes_[node];
      return S_OK;
    }
  return E_FAIL;
}

HRESULT QORZvrConnectedInputs::GetFinalSetFeature(const QORBaseUnknown_var& feature, QORBaseUnknown_var& final) const {
  int group = 0;
  if (FAILED(GetSet(feature, group))) return E_FAIL;
  return GetFinalSetFeature(group, final);
}

HRESULT QORZvrConnectedInputs::GetInitialInput(QORBaseUnknown_var& feature, QORBaseUnknown_var& input) {
  input = feature;
  if (!As<QORIInputDescription>(input)) return E_FAIL;
  QORListValQORBaseUnknown_var met;
  for (;;) {
    // A chain that comes back to a feature it went through has no initial input.
    if (met.Locate(input)) return E_FAIL;
    met.Append(input);
    const auto description = As<QORIInputDescription>(input);
    FeatureType type = QORIInputDescription::FeatureType_Creation;
    if (FAILED(description->GetFeatureType(type))) return E_FAIL;
    if (IsCreationLike(type)) return S_OK;
    if (type != QORIInputDescription::FeatureType_Modification) {
      input = {};
      return E_FAIL;
    }
    QORBaseUnknown_var main;
    if (FAILED(description->GetMainInput(main))) return E_FAIL;
    input = main;
    if (!As<QORIInputDescription>(input)) return S_OK;
  }
}

HRESULT QORZvrConnectedInputs::ComputeInitalSetInput(int group) {
  QORBaseUnknown_var final;
  if (group < 1 || group > groups_ || FAILED(GetFinalSetFeature(group, final))) return E_FAIL;
  // Only a found input is kept, so that a failed search is tried again rather than taken for an answer.
  QORBaseUnknown_var input;
  const HRESULT result = GetInitialInput(final, input);
  if (SUCCEEDED(result) && group <= initialInputs_.Size()) initialInputs_.Replace(group, input);
  return result;
}

HRESULT QORZvrConnectedInputs::GetInitialSetInput(int group, QORBaseUnknown_var& input) {
  input = {};
  if (group < 1 || group > groups_ || group > initialInputs_.Size()) return E_FAIL;
  if (!initialInputs_[group] && (FAILED(ComputeInitalSetInput(group)) || !initialInputs_[group])) return E_FAIL;
  input = initialInputs_[group];
  return S_OK;
}

HRESULT QORZvrConnectedInputs::GetInitialSetInput(const QORBaseUnknown_var& feature, QORBaseUnknown_var& input) {
  int group = 0;
  if (FAILED(GetSet(feature, group))) {
    input = {};
    return E_FAIL;
  }
  return GetInitialSetInput(group, input);
}

void QORZvrConnectedInputs::Dump() const {
  std::cout << "NbSets=" << groups_ << std::endl;
  if (nodes_.Size() == indices_.Size() && nodes_.Size() == fathers_.Size()) {
    for (int node = 1; node <= nodes_.Size(); ++node)
      std::cout << "Feature <" << NameOf(nodes_[node]) << ">  Set=<" << indices_[node] << ">  Father=<"
                << NameOf(fathers_[node]) << ">" << std::endl;
  } else {
    std::cout << "Error list sizes: Features=" << nodes_.Size() << ",  Indices=" << indices_.Size()
              << ",  Fathers=" << fathers_.Size() << std::endl;
  }
  if (initialInputs_.Size() == groups_) {
    for (int group = 1; group <= groups_; ++group) {
      QORBaseUnknown_var final;
      GetFinalSetFeature(group, final);
      std::cout << "Set <" << group << ">  InitialMainInput=<" << NameOf(initialInputs_[group]) << ">  FinalFeature=<"
                << NameOf(final) << ">" << std::endl;
    }
  } else {
    std::cout << "Error list sizes: Set=" << groups_ << ",  MainInputs=" << initialInputs_.Size() << std::endl;
  }
}
