#pragma once
// Bodies made the way the workbench makes them: profiles swept into solids, cut by other solids.

#include <gtest/gtest.h>

#include <memory>
#include <numbers>

#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Kernel/QORRZLJournalList.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Kernel/QORTopBooleanOperator.h"
#include "Host/Kernel/QORTopData.h"
#include "Host/Kernel/QORTopFilletOperator.h"
#include "Host/Kernel/QORTopPrismOperator.h"
#include "Host/Kernel/QORTopProfileOperator.h"
#include "Host/Kernel/QORTopRevolOperator.h"
#include "Host/Runtime/QORError.h"

inline constexpr double kPi = std::numbers::pi;

class KernelTest : public ::testing::Test {
 protected:
  QORGeoFactory_var factory = QORCreateGeoFactory();
  QORSoftwareConfiguration_var configuration = QORMake<QORSoftwareConfiguration>();

  /// A fresh journal for the next operation.
  QORRZLJournalList* NewJournal() {
    journal = std::make_unique<QORRZLJournalList>(configuration.Get());
    topData = QORTopData(configuration.Get(), journal.get());
    return journal.get();
  }

  QORBody_var Face(const QORTopProfile& profile) {
    NewJournal();
    auto op = QORPGMCreateTopFace(factory.Get(), &topData, profile);
    op->Run();
    return op->GetResult();
  }

  QORBody_var Prism(QORBody* profile, double length, const QORMathDirection& direction = {0, 0, 1}) {
    NewJournal();
    auto op = QORPGMCreateTopPrism(factory.Get(), &topData, profile, direction, 0, length);
    op->Run();
    return op->GetResult();
  }

  /// A box from the origin to (dx, dy, dz).
  QORBody_var Box(double dx, double dy, double dz, double x = 0, double y = 0, double z = 0) {
    QORBody_var face = Face(QORTopProfile::Rectangle(x, y, x + dx, y + dy, z));
    return Prism(face.Get(), dz);
  }

  /// The edge of a body whose centre is `point`, or null.
  static QOREdge* EdgeThrough(const QORBody* body, const QORMathPoint& point) {
    for (QORCell* cell : body->GetAllCells(1))
      if (cell->EstimateCenter().DistanceTo(point) < 1e-6) return static_cast<QOREdge*>(cell);
    return nullptr;
  }

  /// The body with one edge rounded; the operation's journal stays in `journal`.
  QORBody_var Fillet(QORBody* body, QOREdge* edge, double radius) {
    NewJournal();
    QORListPtrQOREdge edges;
    edges.Append(edge);
    auto op = QORPGMCreateTopFillet(factory.Get(), &topData, body, edges, radius);
    op->Run();
    return op->GetResult();
  }

  /// A cylinder of axis z through (x, y), from z0 up `height`.
  QORBody_var Cylinder(double x, double y, double radius, double z0, double height) {
    QORTopProfile circle;
    circle.AddCircle({x, y, z0}, {0, 0, 1}, radius);
    QORBody_var face = Face(circle);
    return Prism(face.Get(), height);
  }

  /// A sphere of radius 5 about the origin, a half disc turned about z: its poles lie on degenerate edges.
  QORBody_var Sphere() {
    QORTopProfile half;
    half.AddArc({0, 0, -5}, {5, 0, 0}, {0, 0, 5}).AddLine({0, 0, 5}, {0, 0, -5});
    QORBody_var halfFace = Face(half);
    NewJournal();
    auto turn =
        QORPGMCreateTopRevol(factory.Get(), &topData, halfFace.Get(), QORMathLine({0, 0, 0}, {0, 0, 1}), 0, 2 * kPi);
    turn->Run();
    return turn->GetResult();
  }

  QORBody_var Boolean(QORBooleanType type, QORBody* first, QORBody* second) {
    NewJournal();
    auto op = QORPGMCreateTopBoolean(factory.Get(), &topData, type, first, second);
    op->Run();
    return op->GetResult();
  }

  /// The message of the host error that `work` throws; empty when it throws none.
  template <class Work>
  static std::string ErrorOf(Work&& work) {
    try {
      work();
    } catch (const QORThrown& thrown) {
      const std::string text = thrown->GetNLSRequest().ConvertToChar();
      thrown.Flush();
      return text;
    }
    return {};
  }

  std::unique_ptr<QORRZLJournalList> journal;
  QORTopData topData;
};
