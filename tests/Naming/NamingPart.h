#pragma once
// A small part for the naming tests: features that compute with the kernel and name their results through
// procedural reports, as the modeler's features do. Each feature has a number and a scope; rebuilding one
// makes a new scope of the same number.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Kernel/QORRZLJournalList.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Kernel/QORTopBooleanOperator.h"
#include "Host/Kernel/QORTopData.h"
#include "Host/Kernel/QORTopFilletOperator.h"
#include "Host/Kernel/QORTopPrismOperator.h"
#include "Host/Kernel/QORTopProfileOperator.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Naming/QORMfKeys.h"
#include "Host/Naming/QORProcReport.h"
#include "Host/Naming/QORReportSelect.h"

/// How the journal of a cut is laid out before its store: the operation's orders in a sub-journal of the
/// report's when `nested`, and what `more` reports into the report's journal after them, given the result.
struct CutJournal {
  bool nested = false;
  std::function<void(QORRZLJournalList&, QORBody*)> more;
};

class NamingPart {
 public:
  QORGeoFactory_var factory = QORCreateGeoFactory();
  QORSoftwareConfiguration_var configuration = QORMake<QORSoftwareConfiguration>();
  QORBrpGraph_var ownGraph = QORMake<QORBrpGraph>();
  QORBrpGraph* graph = ownGraph.Get();

  /// A rectangle sketch whose four lines are named "Line.1" to "Line.4" (bottom, right, top, left).
  QORBrpScope* Sketch(std::uint32_t number, double x0, double y0, double x1, double y1) {
    QORProcReport report(configuration.Get(), graph, nullptr, 0, nullptr, 0);
    QORTopData data(configuration.Get(), report.GetRZLJournal());
    auto op = QORPGMCreateTopFace(factory.Get(), &data, QORTopProfile::Rectangle(x0, y0, x1, y1));
    op->Run();
    QORBody_var body = op->GetResult();
    QORReportNamingStructure names(number, body, 0);
    for (QORCell* edge : body->GetAllCells(1)) {
      const QORMathPoint middle = edge->EstimateCenter();
      const char* name = std::abs(middle.GetY() - y0) < 1e-6   ? "Line.1"
                         : std::abs(middle.GetX() - x1) < 1e-6 ? "Line.2"
                         : std::abs(middle.GetY() - y1) < 1e-6 ? "Line.3"
                                                               : "Line.4";
      names.SetAssociatedObject(QORUnicodeString(name), QORBaseUnknown_var(edge));
    }
    QORReportAppliElt* operands[] = {&names};
    QORReportNamingStructure result(number, body, 0);
    report.Store(&result, operands, 1);
    return report.GetStoredScope();
  }

  /// A pad of a sketch, its caps keyed bottom and top as the journal creates them.
  QORBrpScope* Pad(std::uint32_t number, QORBrpScope* sketch, double length) {
    QORReportNamingStructure profile(sketch, 0);
    QORReportAppliElt* operands[] = {&profile};
    QORProcReport report(configuration.Get(), graph, operands, 1, nullptr, 0);
    QORTopData data(configuration.Get(), report.GetRZLJournal());
    auto* face = dynamic_cast<QORBody*>(sketch->GetAssociatedObject(1).Get());
    auto op = QORPGMCreateTopPrism(factory.Get(), &data, face, {0, 0, 1}, 0, length);
    op->Run();
    QORBody_var body = op->GetResult();
    QORReportNamingStructure caps(number, body, 0);
    int cap = 0;
    for (QORRZLJournalItem* item : report.GetRZLJournal()->GetItems()) {
      const auto firsts = item->GetFirstObjs();
      if (item->GetType() != 21 || firsts.Size() != 1 || firsts[1]->GetGeometryType() != QORGeometryType::Face)
        continue;
      for (QORGeometry* last : item->GetLastObjs())
        caps.SetAssociatedObject(cap++ == 0 ? MfKeyBottom : MfKeyTop, QORBaseUnknown_var(last));
    }
    QORReportNamingStructure result(number, body, 0);
    QORReportAppliElt* all[] = {&profile, &caps};
    report.Store(&result, all, 2);
    return report.GetStoredScope();
  }

  /// Takes a box from the result of `solid`; the store hands what descends from `solid`'s nodes to `colours`
  /// when one is given.
  QORBrpScope* Cut(std::uint32_t number, QORBrpScope* solid, double x0, double y0, double z0, double x1, double y1,
                   double z1, QORGPReportData* colours = nullptr, const CutJournal& journal = {}) {
    QORBody_var tool = Box(x0, y0, z0, x1, y1, z1);
    QORReportNamingStructure input(solid, 0);
    QORReportAppliElt* operands[] = {&input};
    QORProcReport report(configuration.Get(), graph, operands, 1, nullptr, 0);
    report.SetQORGPReportData(colours);
    QORTopData data(configuration.Get(),
                    journal.nested ? report.GetRZLJournal()->CreateSubJournal() : report.GetRZLJournal());
    auto op = QORPGMCreateTopBoolean(factory.Get(), &data, QORBooleanType::Difference, Body(solid), tool.Get());
    op->Run();
    QORBody_var body = op->GetResult();
    if (journal.more) journal.more(*report.GetRZLJournal(), body.Get());
    QORReportNamingStructure result(number, body, 0);
    report.Store(&result);
    return report.GetStoredScope();
  }

  /// Rounds the edge of the solid through a point.
  QORBrpScope* Round(std::uint32_t number, QORBrpScope* solid, double x, double y, double z, double radius) {
    QORReportNamingStructure input(solid, 0);
    QORReportAppliElt* operands[] = {&input};
    QORProcReport report(configuration.Get(), graph, operands, 1, nullptr, 0);
    QORTopData data(configuration.Get(), report.GetRZLJournal());
    QORListPtrQOREdge edges;
    edges.Append(dynamic_cast<QOREdge*>(CellAt(solid, 1, x, y, z)));
    auto op = QORPGMCreateTopFillet(factory.Get(), &data, Body(solid), edges, radius);
    op->Run();
    QORBody_var body = op->GetResult();
    QORReportNamingStructure result(number, body, 0);
    report.Store(&result);
    return report.GetStoredScope();
  }

  static QORBody* Body(QORBrpScope* scope) { return dynamic_cast<QORBody*>(scope->GetAssociatedObject(1).Get()); }

  /// The cell of a dimension that lies through a point.
  static QORCell* CellAt(QORBrpScope* scope, short dimension, double x, double y, double z) {
    QORCell* found = nullptr;
    for (QORCell* cell : Body(scope)->GetAllCells(dimension))
      if (cell->GetBoundingBox().IsContaining(QORMathPoint(x, y, z), 1e-6) && Through(cell, {x, y, z})) found = cell;
    return found;
  }

  /// The selector of the cell through a point, of a kind code.
  static QORReportSelect_var Select(QORBrpScope* scope, int kind, short dimension, double x, double y, double z) {
    QORCell* cell = CellAt(scope, dimension, x, y, z);
    EXPECT_NE(cell, nullptr) << "no cell of dimension " << dimension << " at " << x << " " << y << " " << z;
    return QORReportSelect::GetSelect(scope, QORBaseUnknown_var(cell), kind);
  }

  /// The cells a selector resolves to in a scope, as the points of their centres.
  static std::vector<QORMathPoint> Centres(QORReportSelect* selector, QORBrpScope* scope) {
    std::vector<QORMathPoint> centres;
    const auto cells = selector->GetBrep(scope);
    for (const auto& cell : *cells) centres.push_back(CellOf(cell)->EstimateCenter());
    return centres;
  }

 private:
  QORBody_var Box(double x0, double y0, double z0, double x1, double y1, double z1) {
    QORRZLJournalList journal(configuration.Get());
    QORTopData data(configuration.Get(), &journal);
    auto face = QORPGMCreateTopFace(factory.Get(), &data, QORTopProfile::Rectangle(x0, y0, x1, y1, z0));
    face->Run();
    QORBody_var profile = face->GetResult();
    auto prism = QORPGMCreateTopPrism(factory.Get(), &data, profile.Get(), {0, 0, 1}, 0, z1 - z0);
    prism->Run();
    return prism->GetResult();
  }

  static bool Through(QORCell* cell, const QORMathPoint& point) {
    if (auto* vertex = dynamic_cast<QORVertex*>(cell)) return vertex->GetMathPoint().DistanceTo(point) < 1e-6;
    if (auto* face = dynamic_cast<QORFace*>(cell)) return face->IsPointInside(point) != 0;
    if (auto* edge = dynamic_cast<QOREdge*>(cell)) {
      QORCurve_var curve = edge->GetCurve();
      const double parameter = curve->GetParam(point);
      double start = 0, end = 0;
      edge->GetParams(start, end);
      return curve->Eval(parameter).DistanceTo(point) < 1e-6 && parameter >= start - 1e-9 && parameter <= end + 1e-9;
    }
    return false;
  }
};
