// The behaviour of a sketch: building its elements into a face or a wire, its placement, positioning and axis line.

#include "Workbench/Features/WbSketchFeature.h"

#include <array>
#include <cmath>
#include <vector>

#include "Host/Kernel/QORTopProfileOperator.h"
#include "Host/Modeler/Errors/QORMfErrUpdate.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Workbench/Features/WbAxisSystem.h"
#include "Workbench/Features/WbFeatureServices.h"
#include "Workbench/Features/WbNames.h"
#include "Workbench/Features/WbReferenceServices.h"
#include "Workbench/Features/WbReport.h"
#include "Workbench/Features/WbSketchContents.h"

namespace Workbench {

QOR_REGISTER(WbSketchFeature).Kind(2).Extends(kSketchType).Answers<QORIBuild, QORISketch>();
QOR_REGISTER(WbSketchPositioning).Answers<QORIMove>();

namespace {
/// Closed when every end of a line or an arc meets an even number of ends (circles close on themselves).
bool IsClosed(const WbSketchContents& contents) {
  // A line ends at values 2 and 3; an arc has its middle point there and ends at 4 and 5. Circles
  // add nothing, so a sketch of circles alone leaves the list empty and counts as closed.
  std::vector<std::pair<double, double>> ends;
  for (const auto& named : contents.Elements()) {
    const auto& p = named.element.values;
    if (named.element.kind == WbSketchElement::Kind::Line) {
      ends.insert(ends.end(), {{p[0], p[1]}, {p[2], p[3]}});
    } else if (named.element.kind == WbSketchElement::Kind::Arc) {
      ends.insert(ends.end(), {{p[0], p[1]}, {p[4], p[5]}});
    }
  }
  // Each end also meets itself, so a free end counts 1 and a joined pair counts 2. A lone line
  // from (0,0) to (1,0) gives 1 at both ends and is open; three lines meeting in one point give 3
  // there and are open too, while four pass.
  for (const auto& end : ends) {
    int meeting = 0;
    for (const auto& other : ends)
      if (std::hypot(end.first - other.first, end.second - other.second) < 1e-6) ++meeting;
    if (meeting % 2 != 0) return false;
  }
  return true;
}

/// The ends of a line or an arc, in the order it is drawn.
std::pair<std::array<double, 2>, std::array<double, 2>> EndsOf(const WbSketchElement& element) {
  const auto& p = element.values;
  if (element.kind == WbSketchElement::Kind::Arc) return {{p[0], p[1]}, {p[4], p[5]}};
  return {{p[0], p[1]}, {p[2], p[3]}};
}

bool Meet(const std::array<double, 2>& a, const std::array<double, 2>& b) {
  return std::hypot(a[0] - b[0], a[1] - b[1]) < 1e-6;
}

// An arc keeps its middle point and swaps only its ends, so it still runs along the same curve.
WbSketchElement Reversed(const WbSketchElement& element) {
  const auto& p = element.values;
  if (element.kind == WbSketchElement::Kind::Arc) return WbSketchElement::Arc(p[4], p[5], p[2], p[3], p[0], p[1]);
  return WbSketchElement::Line(p[2], p[3], p[0], p[1]);
}

/// The elements in the order the kernel takes a profile: each circle alone, and lines and arcs joined end
/// to end into chains, an element turned round where it meets the chain by its end. The sketch keeps its
/// elements in the order they were added, which need not be that.
std::vector<WbSketchElement> Chained(const WbSketchContents& contents) {
  std::vector<WbSketchElement> chained, open;
  for (const auto& named : contents.Elements())
    (named.element.kind == WbSketchElement::Kind::Circle ? chained : open).push_back(named.element);
  std::vector<bool> used(open.size(), false);
  for (size_t start = 0; start < open.size(); ++start) {
    if (used[start]) continue;
    used[start] = true;
    chained.push_back(open[start]);
    // Each pass takes at most one element, the first unused one that meets the chain's end, then
    // the end is read anew from what was added. The first pass that finds none ends the chain.
    for (bool extended = true; extended;) {
      extended = false;
      const auto end = EndsOf(chained.back()).second;
      for (size_t next = 0; next < open.size() && !extended; ++next) {
        if (used[next]) continue;
        const auto ends = EndsOf(open[next]);
        if (!Meet(ends.first, end) && !Meet(ends.second, end)) continue;
        // With the chain ending at (1,0), a line from (1,1) to (1,0) meets it by its end and goes
        // in as (1,0) to (1,1). An element whose two ends both meet the chain stays as drawn.
        chained.push_back(Meet(ends.first, end) ? open[next] : Reversed(open[next]));
        used[next] = extended = true;
      }
    }
  }
  return chained;
}

[[noreturn]] void RaiseUnnamedElement(const QORISpecObject_var& sketch, const std::string& name) {
  const std::wstring why = L": its element " + QORUnicodeString(name.c_str()).Str() + L" gives no edge.";
  WbFeatureServices::RaiseUpdate(sketch, why.c_str());
}
}  // namespace

HRESULT WbSketchFeature::Build() {
  const auto sketch = As<QORISpecObject>(Identity());
  const auto access = WbFeatureServices::Access(sketch);
  const WbSketchContents contents = WbSketchContents::Read(access);
  if (contents.Elements().empty()) {
    WbFeatureServices::ClearUpdateError(sketch);
    return S_OK;
  }
  const WbPlacement placement = PlacementOf(sketch);

  QORTopProfile profile;
  for (const WbSketchElement& element : Chained(contents)) element.AddTo(profile, placement);
  WbReport report(sketch, {}, {});
  // One free end makes the whole sketch a wire, even when its other elements form closed loops.
  auto operation = IsClosed(contents) ? QORPGMCreateTopFace(report.Factory(), &report.Data(), profile)
                                      : QORPGMCreateTopWire(report.Factory(), &report.Data(), profile);
  operation->Run();
  const QORBody_var result = operation->GetResult();
  const WbFeatureServices::BoxedCells edges = WbFeatureServices::CellsWithBoxes(result, 1);
  // Naming goes by a point on each element as the sketch holds it, so neither the order of the
  // chains nor a turned element changes which edge gets which key.
  for (const auto& named : contents.Elements()) {
    QORCell* edge = WbFeatureServices::CellThrough(edges, named.element.PointOn(placement));
    // Raising here comes before Store, so a result in which an element has no edge is not stored.
    if (!edge) RaiseUnnamedElement(sketch, named.name);
    report.Name(edge, QORUnicodeString(named.Key().c_str()));
  }
  report.Store(result);
  return S_OK;
}

WbPlacement WbSketchFeature::PlacementOf(const QORISpecObject_var& sketch) {
  const QORISpecObject_var support = WbFeatureServices::GetObject(sketch, kSupport);
  // Without a support that has a BRep, the placement stored in the sketch counts; with one, it is
  // worked out from the face on each call and the stored one is not read.
  if (!WbReferenceServices::BRepOf(support)) return WbPlacement::Read(WbFeatureServices::Access(sketch));
  QORListValQORBaseUnknown_var cells;
  QORBrpScope* scope = nullptr;
  // A throw from the lookup is flushed and leaves the list empty, so it ends in the same update
  // error as a support with no cell or several.
  try {
    cells = WbReferenceServices::Cells(support, scope);
  } catch (const QORThrown& thrown) {
    thrown.Flush();
  }
  const QORBody_var body = QORMfGNServices::GetBody(scope);
  const auto placement =
      cells.Size() == 1 ? WbPlacement::OnFace(dynamic_cast<QORFace*>(cells[1].Get()), body.Get()) : std::nullopt;
  if (!placement) WbFeatureServices::RaiseUpdate(sketch, L": its support is not one planar face.");
  return *placement;
}

HRESULT WbSketchFeature::GetAbsolutePosition(QORMathPoint& origin, QORMathDirection& u, QORMathDirection& v) {
  const WbPlacement placement = PlacementOf(As<QORISpecObject>(Identity()));
  origin = placement.origin;
  u = QORMathDirection(placement.u);
  v = QORMathDirection(placement.v);
  return S_OK;
}

QORI2DAxis_var WbSketchFeature::GetAxisSystem() { return WbAxisSystem::Of(As<QORISpecObject>(Identity())); }

QORI2DLine_var WbSketchFeature::GetAxisLine() { return QORMake<WbAxisLine>(); }

QORBaseUnknown_var WbSketchFeature::GetPositioning() {
  // A positioning object without a sketch moves nothing and lists nothing, so the sketch is set
  // before the object is handed out.
  auto positioning = QORMake<WbSketchPositioning>();
  positioning->SetSketch(As<QORISpecObject>(Identity()));
  return positioning;
}

HRESULT WbSketchFeature::GetReportedFeature(QORISpecObject_var& feature) {
  feature = As<QORISpecObject>(Identity());
  return feature ? S_OK : E_FAIL;
}

void WbSketchPositioning::Move(const QORMathTransformation& transformation) {
  // A sketch on a support stays put: PlacementOf takes its placement from the face, so a moved
  // origin written here would not be read.
  if (!sketch_ || WbReferenceServices::BRepOf(WbFeatureServices::GetObject(sketch_, kSupport))) return;
  const auto access = WbFeatureServices::Access(sketch_);
  WbPlacement placement = WbPlacement::Read(access);
  // The axes are transformed along with the origin, so a rotation turns the sketch as well as
  // carrying it. These lines work on a copy; the sketch changes only with the Write at the end.
  placement.origin = transformation * placement.origin;
  placement.u = transformation * placement.u;
  placement.v = transformation * placement.v;
  placement.Write(access);
}

QORListValQORBaseUnknown_var WbSketchPositioning::GetMovable() {
  QORListValQORBaseUnknown_var movable;
  if (sketch_) movable.Append(sketch_);
  return movable;
}

}  // namespace Workbench
