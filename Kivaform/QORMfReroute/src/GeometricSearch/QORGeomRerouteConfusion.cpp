// Whether the cell a geometric search found coincides with the cell it looked for: edges on confused curves,
// faces the kernel finds confused.

#include "Kivaform/QORMfReroute/src/QORGeomRerouteConfusion.h"

#include <memory>

#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORCurve.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Kernel/QORTopConfusion.h"
#include "Host/Kernel/QORTopCreateDomainsOperator.h"
#include "Host/Kernel/QORTopData.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORMfReroute/QORGeomRerouteServices.h"
#include "Kivaform/QORMfReroute/src/QORGeomRerouteCandidates.h"

namespace {

// Answers 0 when nothing speaks against two cells coinciding and a step number otherwise, so a
// negative verdict and an error are both non-zero and differ only in that number. The general test
// picks the edge or the face test by dimension; a pair that is not two edges or two faces is not
// compared and answers 0. Edges are compared through their curves within the tolerance, faces by a
// kernel operator on two temporary one-face bodies.
constexpr QORTrail kCells{"Erreur GetCellsConfusion;"};
constexpr QORTrail kEdges{"Erreur GetEdgeEdgeConfusion;"};
constexpr QORTrail kFaces{"Erreur GetFaceFaceConfusion;"};

/// The confusion operator's verdict for two confused bodies.
constexpr int kConfused = 1;

/// A temporary body of the factory holding the face alone; null when it cannot be made. The face stays the
/// face of its own bodies.
QORBody_var FaceBody(QORGeoFactory* factory, QORCell* face) {
  QORTopData topData;
  const auto operation = QORPGMCreateTopCreateDomains(factory, &topData, QORListPtrQORCell{face});
  // A missing operator and a failed run both end as a null body, which the face test reports as
  // 9003 for the first face and 9005 for the second.
  if (!operation || operation->Run() != 0) return {};
  return operation->GetResult();
}

}  // namespace

int GetCellsConfusion(QORGeoFactory_var factory, double tolerance, QORCell* cell1, QORCell* cell2) {
  if (!factory || !cell1 || !cell2) return kCells.Leave(9001), 9001;
  try {
    const short first = cell1->GetDimension(), second = cell2->GetDimension();
    if (first == 1 && second == 1 && GetEdgeEdgeConfusion(factory, tolerance, cell1, cell2) != 0)
      return kCells.Leave(9002), 9002;
    if (first == 2 && second == 2 && GetFaceFaceConfusion(factory, tolerance, cell1, cell2) != 0)
      return kCells.Leave(9003), 9003;
    return 0;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return kCells.Leave(9004), 9004;
  }
}

// Only the carrier curves go into the comparison, not the vertices or the parameter ranges, so
// this does not test where the edges begin and end.
int GetEdgeEdgeConfusion(QORGeoFactory_var factory, double tolerance, QORCell* edge1, QORCell* edge2) {
  if (!factory || !edge1 || !edge2) return kEdges.Leave(9001), 9001;
  try {
    if (edge1->GetDimension() != 1 || edge2->GetDimension() != 1) return kEdges.Leave(9002), 9002;
    const auto first = As<QORCurve>(edge1->GetGeometry());
    if (!first) return kEdges.Leave(9003), 9003;
    const auto second = As<QORCurve>(edge2->GetGeometry());
    if (!second) return kEdges.Leave(9004), 9004;
    if (!QORGeomRerouteServices::AreCurvesConfused(first.Get(), second.Get(), tolerance))
      return kEdges.Leave(9005), 9005;
    return 0;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return kEdges.Leave(9006), 9006;
  }
}

int GetFaceFaceConfusion(QORGeoFactory_var factory, double, QORCell* face1, QORCell* face2) {
  if (!factory || !face1 || !face2) return kFaces.Leave(9001), 9001;
  try {
    if (face1->GetDimension() != 2 || face2->GetDimension() != 2) return kFaces.Leave(9002), 9002;
    const QORBody_var first = FaceBody(factory.Get(), face1);
    // Each body gets its guard before the next step, so every later return or throw ends it; the
    // second, declared last, goes first.
    const QORGeomRerouteCandidates::Temporary removeFirst(factory.Get(), first.Get());
    if (!first) return kFaces.Leave(9003), 9003;
    const QORBody_var second = FaceBody(factory.Get(), face2);
    const QORGeomRerouteCandidates::Temporary removeSecond(factory.Get(), second.Get());
    if (!second) return kFaces.Leave(9005), 9005;
    // `topData` gets only the raw pointer, so the configuration is declared before it and outlives
    // both it and the operator.
    const QORSoftwareConfiguration_var configuration = QORMake<QORSoftwareConfiguration>();
    if (!configuration) return kFaces.Leave(8006), 8006;
    QORTopData topData(configuration.Get());
    const std::unique_ptr<QORTopConfusion> confusion =
        QORPGMCreateTopConfusion(factory.Get(), &topData, first.Get(), second.Get());
    if (!confusion) return kFaces.Leave(9007), 9007;
    confusion->Run();
    // The verdict is asked from the operator, not from the answer of its run. Anything but 1 is a
    // 9008.
    if (confusion->GetConfusion() != kConfused) return kFaces.Leave(9008), 9008;
    return 0;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return kFaces.Leave(9009), 9009;
  }
}
