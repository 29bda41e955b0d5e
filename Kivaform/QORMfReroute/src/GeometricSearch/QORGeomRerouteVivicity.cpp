// The vivicity of an edge: whether it is a crease between its two faces, and on which side it turns.

#include "Kivaform/QORMfReroute/QORGeomRerouteVivicity.h"

#include "Host/Kernel/QORPGMTopTools.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Kernel/QORTopData.h"
#include "Host/Runtime/QORBreadcrumb.h"

namespace {

constexpr QORTrail kVivicity{"Erreur GetGeomRerouteVivicity;"};
/// Half a degree: the angle under which two faces are tangent along their edge.
constexpr double kSharpnessAngle = 0.0087266463;
constexpr int kNotSharp = 2;

/// The faces around the edge in the body, each once, in the order met.
QORListPtrQORFace NeighbourFaces(const QORBody* body, const QOREdge* edge) {
  QORListPtrQORFace faces;
  for (QORFace* face : body->GetEdgeFaces(edge))
    if (!faces.Locate(face)) faces.Append(face);
  return faces;
}

}  // namespace

int GetGeomRerouteVivicity(QORBody* body, QOREdge* edge, short& sharpness, short& convexity) {
  const QORSoftwareConfiguration_var configuration = QORMake<QORSoftwareConfiguration>();
  if (!configuration) return 1;
  const QORTopData topData(configuration.Get());
  if (!edge) return kVivicity.Leave(9002), 1;
  try {
    if (!body) return kVivicity.Leave(9003), 1;
    const QORListPtrQORFace faces = NeighbourFaces(body, edge);
    const QORFace* first = faces.Size() >= 2 ? faces[1] : nullptr;
    const QORFace* second = faces.Size() >= 2 ? faces[2] : nullptr;
    const QORDomain* shell = first ? QORPGMTopTools::GetShell(body, first) : nullptr;
    int turn = 0;
    const int sharp = QORPGMTopTools::GetSharpness(edge, first, second, kSharpnessAngle, shell ? body : nullptr, &turn);
    sharpness = static_cast<short>(sharp);
    convexity = static_cast<short>(turn);
    return sharp == kNotSharp ? 1 : 0;
  } catch (const QORThrown& thrown) {
    thrown.Flush();
    return kVivicity.Leave(9004), 1;
  }
}
