// The colour and opacity that cells of a feature's result show, read from the naming nodes of the feature's
// scope in their context.

#include "Kivaform/QORZvrBrepAttributes/QORZvrVisPropertiesAccess.h"

#include <memory>
#include <vector>

#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrBrepAttributes/QORIZvrColorOnContextServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnContextGPSingleton.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"

namespace {

constexpr QORTrail kPublicTrail{"QORZvrVisPropertiesAccess::GetCellVisProperties erreur"};
constexpr QORTrail kScopeTrail{"QORZvrVisPropertiesAccess::GetCellsVisPropertiesFromScope erreur"};
constexpr const char* kColorOnContextServices = "ZvrColorOnContextServices";

/// Cell flags: both values are the context's defaults, or not; the rewritten flags of the most frequent colour.
constexpr int kDefaults = 1;
constexpr int kValuated = 0;
constexpr int kSingleValuated = 2;
constexpr int kMostFrequent = 2;
constexpr int kMostFrequentDefault = 3;
/// What every list receives for a cell without node in the scope, so that later cells keep their places.
constexpr int kNoNode = -1;

/// What a node shows in its context.
struct Shown {
  int red = 0, green = 0, blue = 0, opacity = 0;
  bool defaults = true;
  bool SameColour(const Shown& other) const { return red == other.red && green == other.green && blue == other.blue; }
};

/// The node's record in the scope from a colour-on-context component of its own; false when the component
/// cannot be made or gives no record.
bool ReadShown(QORBrpScope* scope, QORBrpObject* node, Shown& shown) {
  const auto colours = QORCreateInstance<QORIZvrColorOnContextServices>(kColorOnContextServices);
  if (!colours) return false;
  std::unique_ptr<QORZvrColorOnContextGPSingleton> record;
  if (FAILED(colours->GetGPOnContext(scope, node, record)) || !record) return false;
  QORVisPropertiesValues values;
  unsigned char colourFlag = 1, opacityFlag = 1;
  record->GetValue(QORVPColor, values, colourFlag);
  record->GetValue(QORVPOpacity, values, opacityFlag);
  unsigned int red = 0, green = 0, blue = 0, opacity = 0;
  values.GetColor(red, green, blue);
  values.GetOpacity(opacity);
  shown = {static_cast<int>(red), static_cast<int>(green), static_cast<int>(blue), static_cast<int>(opacity),
           colourFlag == 1 && opacityFlag == 1};
  return true;
}

/// Appends a colour shown and its flag to the lists of components, opacities and flags.
void AppendShown(const Shown& shown, int flag, QORRawCollint& red, QORRawCollint& green, QORRawCollint& blue,
                 QORRawCollint& opacity, QORRawCollint& flags) {
  red.Append(shown.red);
  green.Append(shown.green);
  blue.Append(shown.blue);
  opacity.Append(shown.opacity);
  flags.Append(flag);
}

/// Counts the colours of the cells as they are met. Before any cell the best is the first distinct colour
/// with a count of 0, so a colour met once is the best only by coming first, and of two colours met as often
/// the one that got there first stays the best.
class ColourTally {
 public:
  /// Counts the cell's colour; `flag` is the cell's flag.
  void Count(const Shown& shown, int flag) {
    for (int index = 0; index < static_cast<int>(distinct_.size()); ++index) {
      if (!distinct_[index].colour.SameColour(shown)) continue;
      if (++distinct_[index].count > bestCount_) {
        best_ = index;
        bestCount_ = distinct_[index].count;
        bestFlag_ = flag;
      }
      cellColours_.push_back(index);
      return;
    }
    distinct_.push_back({shown, 1});
    cellColours_.push_back(static_cast<int>(distinct_.size()) - 1);
  }
  int CountedCells() const { return static_cast<int>(cellColours_.size()); }
  /// Rewrites the flags for the best colour: a default best turns every default flag into 3, a valuated one
  /// gives its cells 2.
  void MarkBest(QORRawCollint& flags) const {
    for (int position = 1; position <= flags.Size(); ++position) {
      if (bestFlag_ != 0) {
        if (flags[position] == kDefaults) flags[position] = kMostFrequentDefault;
      } else if (cellColours_[position - 1] == best_) {
        flags[position] = kMostFrequent;
      }
    }
  }
  void GiveBest(QORVisPropertiesValues& values) const {
    if (distinct_.empty()) return;
    const Shown& best = distinct_[best_].colour;
    values.SetColor(best.red, best.green, best.blue, 0);
  }

 private:
  struct Distinct {
    Shown colour;
    int count;
  };
  std::vector<Distinct> distinct_;
  std::vector<int> cellColours_;
  int best_ = 0;
  int bestCount_ = 0;
  int bestFlag_ = 0;
};

/// What every node of the scope shows, by the tag of its first associated object.
struct NodeColours {
  QORRawCollint tags;
  std::vector<Shown> shown;
};

HRESULT ReadScopeNodes(QORBrpScope* scope, NodeColours& nodes) {
  for (int position = 1; position <= scope->GetNbNodes(QORBrpScope::Cells); ++position) {
    QORBrpObject* node = scope->GetNode(position);
    if (!node) return kScopeTrail.Fail(2030);
    const QORBaseUnknown_var object = node->GetAssociatedObject(1);
    if (!object) return kScopeTrail.Fail(2032);
    nodes.tags.Append(QORMfTopoServices::GetTag(object));
    Shown shown;
    if (!ReadShown(scope, node, shown)) return kScopeTrail.Fail(2040);
    nodes.shown.push_back(shown);
  }
  return S_OK;
}

HRESULT ReadOneCell(QORBrpScope* scope, QORCell* cell, QORRawCollint& red, QORRawCollint& green, QORRawCollint& blue,
                    QORRawCollint& opacity, QORRawCollint& flags, QORVisPropertiesValues& values) {
  QORListPtrQORBrpObject found;
  scope->FindNodesAssociatedToObject(QORBaseUnknown_var(cell), found);
  if (found.IsEmpty() || !found[1]) return kScopeTrail.Fail(2024);
  Shown shown;
  if (!ReadShown(scope, found[1], shown)) return kScopeTrail.Fail(2025);
  AppendShown(shown, shown.defaults ? kDefaults : kSingleValuated, red, green, blue, opacity, flags);
  values.SetColor(shown.red, shown.green, shown.blue, 0);
  return S_OK;
}

}  // namespace

HRESULT QORZvrVisPropertiesAccess::GetCellsVisProperties(QORISpecObject_var& feature, QORListPtrQORCell& cells,
                                                         QORRawCollint& red, QORRawCollint& green, QORRawCollint& blue,
                                                         QORRawCollint& opacity, QORRawCollint& flags,
                                                         QORVisPropertiesValues& values) {
  return ReadFeature(feature, cells, red, green, blue, opacity, flags, values, MostFrequentColour,
                     {3001, 3002, 3006, 3008, 3010});
}

HRESULT QORZvrVisPropertiesAccess::GetCellsVisProperties(QORISpecObject_var& feature, QORListPtrQORCell& cells,
                                                         QORRawCollint& red, QORRawCollint& green, QORRawCollint& blue,
                                                         QORRawCollint& opacity) {
  QORRawCollint flags;
  QORVisPropertiesValues values;
  return ReadFeature(feature, cells, red, green, blue, opacity, flags, values, EachCell,
                     {1001, 1002, 1006, 1008, 1010});
}

HRESULT QORZvrVisPropertiesAccess::ReadFeature(QORISpecObject_var& feature, QORListPtrQORCell& cells,
                                               QORRawCollint& red, QORRawCollint& green, QORRawCollint& blue,
                                               QORRawCollint& opacity, QORRawCollint& flags,
                                               QORVisPropertiesValues& values, Mode mode, const Codes& codes) {
  if (!feature) return kPublicTrail.Fail(codes.noFeature);
  const auto element = As<QORIGeometricalElement>(feature);
  if (!element) return kPublicTrail.Fail(codes.notAnElement);
  if (cells.IsEmpty()) return kPublicTrail.Fail(codes.noCells);
  QORBrpScope* scope = element->GetScope();
  if (!scope) return kPublicTrail.Fail(codes.noScope);
  if (GetCellsVisPropertiesFromScope(scope, cells, red, green, blue, opacity, flags, mode, values) != S_OK)
    return kPublicTrail.Fail(codes.failed);
  return S_OK;
}

HRESULT QORZvrVisPropertiesAccess::GetCellsVisPropertiesFromScope(QORBrpScope* scope, QORListPtrQORCell& cells,
                                                                  QORRawCollint& red, QORRawCollint& green,
                                                                  QORRawCollint& blue, QORRawCollint& opacity,
                                                                  QORRawCollint& flags, int mode,
                                                                  QORVisPropertiesValues& values) {
  if (!scope) return kScopeTrail.Fail(2001);
  if (cells.IsEmpty()) return kScopeTrail.Fail(2006);
  QORRawCollint cellTags;
  for (QORCell* cell : cells) {
    if (!cell) return kScopeTrail.Fail(2020);
    cellTags.Append(QORMfTopoServices::GetTag(QORBaseUnknown_var(cell)));
  }
  if (cells.Size() == 1) return ReadOneCell(scope, cells[1], red, green, blue, opacity, flags, values);

  NodeColours nodes;
  if (const HRESULT read = ReadScopeNodes(scope, nodes); FAILED(read)) return read;
  ColourTally tally;
  for (int tag : cellTags) {
    const int position = nodes.tags.Locate(tag);
    if (position == 0) {
      AppendShown({kNoNode, kNoNode, kNoNode, kNoNode}, kNoNode, red, green, blue, opacity, flags);
      continue;
    }
    const Shown& shown = nodes.shown[position - 1];
    const int flag = shown.defaults ? kDefaults : kValuated;
    AppendShown(shown, flag, red, green, blue, opacity, flags);
    if (mode == MostFrequentColour) tally.Count(shown, flag);
  }
  if (mode != MostFrequentColour) return S_OK;
  if (flags.Size() != tally.CountedCells() || flags.Size() != cells.Size()) return kScopeTrail.Fail(2050);
  tally.MarkBest(flags);
  tally.GiveBest(values);
  return S_OK;
}
