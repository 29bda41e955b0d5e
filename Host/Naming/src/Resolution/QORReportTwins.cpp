// Twins: edges or vertices of one result that lie between the same faces and touch the same neighbours (the
// two arcs where a strip's floor meets a round pad). Nothing in their history tells them apart, so a label
// keeps where each twin lay when it was made, and a resolution pairs the candidates it finds with those points.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <numeric>
#include <optional>
#include <string_view>

#include "Host/Kernel/QORCell.h"
#include "Host/Math/QORMathVector.h"
#include "Host/Naming/QORReportConnexityError.h"
#include "Host/Naming/QORReportResolver.h"

namespace {
constexpr const char* kSourceFile = "Host/Naming/src/Resolution/QORReportTwins.cpp";
constexpr char kTwinsType = 'T';
/// A pairing, or a nearest twin, stands out when it beats the next best by this share of the distance between
/// the two twins that lay nearest to each other; short of it, the candidates cannot be told apart.
constexpr double kMargin = 0.1;
/// Beyond this many twins the pairings are too many to weigh, and each candidate goes to its nearest twin.
constexpr std::size_t kMostPaired = 6;

std::string PointText(const QORMathPoint& point) {
  char text[96];
  std::snprintf(text, sizeof text, "%.9g %.9g %.9g", point.GetX(), point.GetY(), point.GetZ());
  return text;
}

std::optional<QORMathPoint> ReadPoint(const std::string& text) {
  double coordinates[3];
  const char* at = text.c_str();
  for (double& coordinate : coordinates) {
    char* end = nullptr;
    coordinate = std::strtod(at, &end);
    if (end == at || !std::isfinite(coordinate)) return std::nullopt;
    at = end;
  }
  if (*at != '\0') return std::nullopt;
  return QORMathPoint(coordinates[0], coordinates[1], coordinates[2]);
}

std::vector<QORMathPoint> PointsOf(const QORGNLabel& twins) {
  std::vector<QORMathPoint> points;
  for (const QORGNLabel& atom : twins.GetChildren())
    if (const auto point = ReadPoint(atom.GetContent())) points.push_back(*point);
  return points;
}

[[noreturn]] void CannotBeToldApart(const QORGNLabel& label, int line) {
  QORReportConnexityError::Raise(QORReportConnexityError::kCannotBeToldApart,
                                 QORUnicodeString(std::string_view(label.Write())), kSourceFile, line);
}

/// The distance between the two twins that lay nearest to each other.
double Separation(const std::vector<QORMathPoint>& twins) {
  double nearest = std::numeric_limits<double>::infinity();
  for (std::size_t one = 0; one < twins.size(); ++one)
    for (std::size_t other = one + 1; other < twins.size(); ++other)
      nearest = std::min(nearest, twins[one].DistanceTo(twins[other]));
  return nearest;
}

/// How many candidates lie, once taken back by `move`, where a twin lay.
std::size_t Explained(const std::vector<QORMathPoint>& twins, const std::vector<QORMathPoint>& at,
                      const QORMathVector& move, double tolerance) {
  return static_cast<std::size_t>(std::count_if(at.begin(), at.end(), [&](const QORMathPoint& point) {
    return std::any_of(twins.begin(), twins.end(),
                       [&](const QORMathPoint& twin) { return (point - move).DistanceTo(twin) <= tolerance; });
  }));
}

/// The move that the twins made together, when an edit moved them all alike (a pad that grew lifts every
/// twin on its top by as much): the one translation that takes at least two candidates, and more than staying
/// put does, back onto twins. Without it a move much longer than the twins lie apart leaves each candidate
/// about as near to one twin as to another (a pairing, which weighs squared moves, needs none of it). Null
/// when no translation stands out, and then the candidates are weighed where they are.
QORMathVector CommonMove(const std::vector<QORMathPoint>& twins, const std::vector<QORMathPoint>& at) {
  const double tolerance = kMargin * Separation(twins);
  const QORMathVector still(0, 0, 0);
  std::size_t most = std::max<std::size_t>(Explained(twins, at, still, tolerance), 1);
  std::optional<QORMathVector> found;
  bool rival = false;
  for (const QORMathPoint& point : at)
    for (const QORMathPoint& twin : twins) {
      const QORMathVector move = point - twin;
      const std::size_t explained = Explained(twins, at, move, tolerance);
      if (explained > most) {
        most = explained;
        found = move;
        rival = false;
      } else if (explained == most && found && (move - *found).Norm() > tolerance) {
        rival = true;
      }
    }
  return found && !rival ? *found : still;
}

/// The candidate that the own twin (the first) goes to in the pairing that moves the twins least, each move
/// weighed by its square: a move that the edit gave every twin alike (a pad that grows lifts them all, a boss
/// moved carries them along) then weighs the same in every pairing, and only how the twins moved apart tells
/// one pairing from another. Throws when a pairing that gives the own twin another candidate moves them about
/// as little; how the other twins pair among themselves does not matter here.
QORCell* PairedWithOwn(const QORGNLabel& label, const std::vector<QORMathPoint>& twins,
                       const std::vector<QORCell*>& candidates, const std::vector<QORMathPoint>& at) {
  std::vector<std::size_t> pairing(candidates.size());
  std::iota(pairing.begin(), pairing.end(), 0);
  // The least moves with each candidate given to the own twin.
  std::vector<double> least(candidates.size(), std::numeric_limits<double>::infinity());
  do {
    double moved = 0;
    for (std::size_t twin = 0; twin < twins.size(); ++twin) {
      const double distance = twins[twin].DistanceTo(at[pairing[twin]]);
      moved += distance * distance;
    }
    least[pairing[0]] = std::min(least[pairing[0]], moved);
  } while (std::next_permutation(pairing.begin(), pairing.end()));
  const auto own = static_cast<std::size_t>(std::min_element(least.begin(), least.end()) - least.begin());
  double next = std::numeric_limits<double>::infinity();
  for (std::size_t candidate = 0; candidate < least.size(); ++candidate)
    if (candidate != own) next = std::min(next, least[candidate]);
  // Exchanging two twins' candidates costs twice the product of how far apart the twins lay and how far apart
  // their candidates lie along that line: the candidates must stand apart by a tenth of the twins' distance.
  const double separation = Separation(twins);
  if (next - least[own] <= 2 * kMargin * separation * separation) CannotBeToldApart(label, __LINE__);
  return candidates[own];
}

/// The candidates nearer to the own twin than to any other; throws for a candidate about as near to two.
std::vector<QORCell*> NearestToOwn(const QORGNLabel& label, const std::vector<QORMathPoint>& twins,
                                   const std::vector<QORCell*>& candidates, const std::vector<QORMathPoint>& at) {
  const double margin = kMargin * Separation(twins);
  std::vector<QORCell*> own;
  for (std::size_t candidate = 0; candidate < candidates.size(); ++candidate) {
    std::vector<std::pair<double, std::size_t>> distances;
    for (std::size_t twin = 0; twin < twins.size(); ++twin)
      distances.emplace_back(twins[twin].DistanceTo(at[candidate]), twin);
    std::sort(distances.begin(), distances.end());
    if (distances[1].first - distances[0].first <= margin) CannotBeToldApart(label, __LINE__);
    if (distances[0].second == 0) own.push_back(candidates[candidate]);
  }
  return own;
}
}  // namespace

QORGNLabel QORReportResolver::TwinGroup(const std::vector<QORCell*>& twins, const QORCell* own) {
  QORGNLabel group(kTwinsType, "");
  if (own) group.Add(QORGNLabel::Atom(PointText(own->EstimateCenter())));
  for (const QORCell* twin : twins)
    if (twin && twin != own) group.Add(QORGNLabel::Atom(PointText(twin->EstimateCenter())));
  return group;
}

const QORGNLabel* QORReportResolver::TwinsOf(const QORGNLabel& label) {
  for (const QORGNLabel& child : label.GetChildren())
    if (child.GetType() == kTwinsType) return &child;
  return nullptr;
}

bool QORReportResolver::AreTwins(const QORGNLabel& item) {
  if (item.GetType() != kTwinsType || item.GetChildren().size() < 2) return false;
  return std::all_of(item.GetChildren().begin(), item.GetChildren().end(),
                     [](const QORGNLabel& atom) { return atom.IsAtom() && ReadPoint(atom.GetContent()).has_value(); });
}

std::vector<QORCell*> QORReportResolver::OwnTwin(const QORGNLabel& label, const QORGNLabel& twins,
                                                 const std::vector<QORCell*>& candidates,
                                                 const std::vector<QORCell*>& taken) {
  if (candidates.empty()) return {};
  const std::vector<QORMathPoint> points = PointsOf(twins);
  std::vector<QORMathPoint> at;
  for (const QORCell* candidate : candidates) at.push_back(candidate->EstimateCenter());
  if (!taken.empty() && candidates.size() < points.size() && candidates.size() + taken.size() == points.size() &&
      points.size() <= kMostPaired) {
    // A twin that a dressing took away stands where the face that took its place lies: with it, a part moved
    // farther than the twins lie apart still pairs each twin with what it became.
    std::vector<QORCell*> all = candidates;
    all.insert(all.end(), taken.begin(), taken.end());
    for (const QORCell* face : taken) at.push_back(face->EstimateCenter());
    QORCell* paired = PairedWithOwn(label, points, all, at);
    if (std::find(candidates.begin(), candidates.end(), paired) == candidates.end()) return {};
    return {paired};
  }
  const QORMathVector moved = CommonMove(points, at);
  for (QORMathPoint& point : at) point = point - moved;
  if (candidates.size() == points.size() && points.size() <= kMostPaired)
    return {PairedWithOwn(label, points, candidates, at)};
  return NearestToOwn(label, points, candidates, at);
}
