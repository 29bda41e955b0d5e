// Feature cards: the header of a feature (number, father, status flags, sizes of its scope and body) and
// its card lines (naming nodes, selectors of its cells, a mass measure, an orientation), by card mode,
// and their writing to the trace stream.

#include <cmath>
#include <string>

#include "Host/Documents/QORIContainer.h"
#include "Host/Documents/QORINamingContext.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORDynMassProperties3D.h"
#include "Host/Kernel/QOREdge.h"
#include "Host/Kernel/QORFace.h"
#include "Host/Kernel/QORPGMKQTools.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepPriv.h"
#include "Host/Modeler/Errors/QORIUpdateError.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Modeler/Update/QORIMechanicalProperties.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpLocation.h"
#include "Host/Naming/QORBrpObject.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Naming/QORNamingReference.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/Diagnostics/QORMfGlobalTrace.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORMfImport/QORIMechanicalImportInternal.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepDecode.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"
#include "Kivaform/QORZvrDbgTools/src/QORZvrDumpSupport.h"

using namespace QORMfTraceManip;

namespace {

constexpr const char* kSource = "Kivaform/QORZvrDbgTools/src/QORZvrBrepDumpFeatureCards.cpp";
constexpr const char* kErrorMarker = " *** ERROR *** ";

bool IsCardMode(int mode, std::initializer_list<int> modes) {
  for (const int one : modes)
    if (one == mode) return true;
  return false;
}

/// The naming scope of a feature: the one it gives as a geometrical element, else as a B-rep feature.
QORBrpScope* ElementOrResolutionScopeOf(const QORISpecObject_var& feature) {
  if (const QORHandle<QORIGeometricalElement> element = As<QORIGeometricalElement>(feature)) return element->GetScope();
  if (const QORHandle<QORIMfBRepPriv> brep = As<QORIMfBRepPriv>(feature))
    return brep->GetResolutionScope(QORBaseUnknown_var());
  return nullptr;
}

/// The values of a full header.
struct HeaderFields {
  int number = 0;
  int father = -1;
  int updateError = 0;
  int upToDate = 0;
  int inactive = 0;
  int import = 0;
  int imported = 0;
  int synchronized = 0;
  int withScope = 0;
  int scope = 0;
  int cellNodes = 0;
  int domainNodes = 0;
  int body = 0;
  int cells = 0;
};

void ReadStatus(const QORISpecObject_var& feature, HeaderFields& fields) {
  if (const QORHandle<QORIUpdateError> error = As<QORIUpdateError>(feature))
    fields.updateError = error->TestExistingUpdateError() != 0 ? 1 : 0;
  fields.upToDate = feature->IsUpToDate(QORBaseUnknown_var()) != 0 ? 1 : 0;
  if (const QORHandle<QORIMechanicalProperties> properties = As<QORIMechanicalProperties>(feature))
    fields.inactive = properties->IsInactive() != 0 ? 1 : 0;
  if (const QORIMechanicalImportInternal_var import = As<QORIMechanicalImportInternal>(feature)) {
    fields.import = 1;
    fields.imported = import->IsImported() != 0 ? 1 : 0;
    fields.synchronized = import->IsResultSynchronized() != 0 ? 1 : 0;
  }
}

/// The scope rule of a feature without scope: asked of a geometrical element, and of a B-rep feature with
/// an empty handle; 0 for a feature that is neither.
int ScopeRuleWithoutScope(const QORISpecObject_var& feature) {
  if (const QORHandle<QORIGeometricalElement> element = As<QORIGeometricalElement>(feature))
    return QORMfBRepUtils::IsElemWithScope(element, 0);
  if (As<QORIMfBRepPriv>(feature)) return QORMfBRepUtils::IsElemWithScope(QORBaseUnknown_var(), 0);
  return 0;
}

void ReadScope(const QORISpecObject_var& feature, QORBrpScope* scope, QORBrpGraph* graph, HeaderFields& fields) {
  if (!scope) {
    fields.withScope = ScopeRuleWithoutScope(feature);
    return;
  }
  if (graph) QORMfAssume(scope->GetGraph() == graph, "graph0 == graph", kSource, __LINE__);
  fields.withScope = 1;
  fields.scope = 1;
  fields.cellNodes = scope->GetNbNodes(0);
  fields.domainNodes = scope->GetNbNodes(1);
}

QORUnicodeString FullHeader(const HeaderFields& f) {
  std::string text = "$" + std::to_string(f.number) + " F" + std::to_string(f.father);
  const auto flag = [&](const char* token, int value) { text += token + QORZvrDump::Format("%1i", value); };
  const auto count = [&](const char* token, int value) { text += token + QORZvrDump::Format("%5i", value); };
  flag(" UE", f.updateError);
  flag(" UTD", f.upToDate);
  flag(" IN", f.inactive);
  flag(" IM", f.import);
  flag(" IMD", f.imported);
  flag(" SY", f.synchronized);
  flag(" EWS", f.withScope);
  flag(" SC", f.scope);
  count(" nbS", f.cellNodes);
  count(" nbD", f.domainNodes);
  flag(" BO", f.body);
  count(" nbB", f.cells);
  return QORZvrDump::Text(text);
}

QORUnicodeString ShortHeader(const HeaderFields& f) {
  return QORZvrDump::Text("$" + std::to_string(f.number) + " F" + std::to_string(f.father));
}

/// The mass measure of a body: -1 and the origin when none was made.
struct Inertia {
  double value = -1.0;
  QORMathPoint centre{0.0, 0.0, 0.0};
};

Inertia MeasureInertia(const QORBody_var& body) {
  Inertia inertia;
  const std::unique_ptr<QORDynMassProperties3D> measure = QORDynCreateMassProperties3D(body.Get());
  if (!measure) return inertia;
  inertia.value = measure->GetVolume();
  if (QORMfBRepFLAGS::VERIFY_UPDATE_IMPROVE_STAB() != 0 && inertia.value == 0.0) {
    inertia.value = measure->GetWetArea();
    if (inertia.value == 0.0) inertia.value = measure->GetLength();
  }
  inertia.centre = measure->GetCenterOfGravity();
  return inertia;
}

QORUnicodeString InertiaLine(int number, const Inertia& inertia) {
  return QORZvrDump::Text("#" + std::to_string(number) + " inert " + QORZvrDump::Real(inertia.value) + " X" +
                          QORZvrDump::Real(inertia.centre.GetX()) + " Y" + QORZvrDump::Real(inertia.centre.GetY()) +
                          " Z" + QORZvrDump::Real(inertia.centre.GetZ()));
}

/// A direction of the body's one domain and the two orientation marks that may reverse it.
struct Orientation {
  QORMathVector vector{0.0, 0.0, 0.0};
  int inDomain = 2;
  int toGeometry = 2;
  int code = 0;
};

/// The direction of the shell at the face nearest its middle: the normal of that face's surface there.
void OrientShell(QORDomain* shell, Orientation& orientation) {
  orientation.code = 7777;
  QORFace* face = nullptr;
  QORSurParam parameter;
  QORPGMKQTools::EstimateCenterParamOnShell(shell, face, parameter);
  if (!face) return;
  for (int position = 1; position <= shell->GetNbCells(); ++position) {
    if (shell->GetCell(position) != face) continue;
    orientation.inDomain = shell->GetCellOrientation(face);
    break;
  }
  const QORSurface_var surface = face->GetSurface();
  orientation.toGeometry = face->GetOrientationToSurface();
  orientation.vector = QORMathVector(1.0, 0.0, 0.0);
  if (!surface) return;
  const QORMathDirection normal = surface->EvalNormal(parameter.u, parameter.v);
  orientation.vector = QORMathVector(normal.GetX(), normal.GetY(), normal.GetZ());
}

void OrientWire(const QORBody_var& body, QORDomain* wire, Orientation& orientation) {
  orientation.code = -7777;
  const int edges = body->GetNbCells(1);
  QORCell* cell = nullptr;
  if (wire->IsClosed())
    cell = wire->GetCell(1);
  else if (edges != 0)
    cell = wire->GetCell(edges / 2 + 1);
  auto* edge = dynamic_cast<QOREdge*>(cell);
  if (!edge) return;
  orientation.inDomain = wire->GetCellOrientation(edge);
  double start = 0.0, end = 0.0;
  edge->GetParams(start, end);
  const QORCurve_var curve = edge->GetCurve();
  orientation.toGeometry = edge->GetOrientationToCurve();
  if (!curve) return;
  QORMathPoint point;
  QORMathVector first;
  curve->EvalUpToFirstDerivative(0.5 * start + 0.5 * end, point, first);
  orientation.vector = first;
}

QORMathVector OrientationOf(const QORBody_var& body) {
  Orientation orientation;
  if (body->GetNbDomains() != 1) return orientation.vector;
  QORDomain* domain = body->GetDomain(1);
  if (!domain) return orientation.vector;
  if (domain->GetLowDimension() == 2)
    OrientShell(domain, orientation);
  else if (domain->GetLowDimension() == 1)
    OrientWire(body, domain, orientation);
  else
    return orientation.vector;
  int sign = orientation.toGeometry == -1 ? -1 : 1;
  if (orientation.inDomain == -1) sign = -sign;
  if (sign < 0) {
    QORSysBftier(orientation.code, "QORZvrBrepDump::GetFeatureCard Erreur CHange Orientation;", 0);
    orientation.vector = -orientation.vector;
  }
  return orientation.vector;
}

QORUnicodeString OrientationLine(int number, const QORMathVector& vector) {
  return QORZvrDump::Text("#" + std::to_string(number) + " orien " + " X" + QORZvrDump::Real(vector.GetX()) + " Y" +
                          QORZvrDump::Real(vector.GetY()) + " Z" + QORZvrDump::Real(vector.GetZ()));
}

void AppendNodeCards(const QORISpecObject_var& feature, QORBrpScope* scope, QORListValQORUnicodeString& lines) {
  if (!scope) return;
  for (const int kind : {0, 1}) {
    const int count = scope->GetNbNodes(kind);
    for (int position = 1; position <= count; ++position)
      lines.Append(QORZvrBrepDump::GetNodeCard(feature, scope->GetTheGNNode(position, kind), 2));
  }
}

/// One select card per cell of the body, in the order of its cell table; vertices only when asked.
void AppendSelectCards(const QORISpecObject_var& feature, QORBrpScope* scope, const QORBody_var& body, int mode,
                       bool withVertices, QORListValQORUnicodeString& lines) {
  if (!scope || !body) return;
  const QORIGeometricalElement_var element = As<QORIGeometricalElement>(feature);
  for (QORCell* cell : body->GetAllCells(-1)) {
    if (!withVertices && cell->GetDimension() == 0) continue;
    const QORIBRepAccess_var access = QORBRepDecode(QORCell_var(cell), element);
    lines.Append(QORZvrBrepDump::GetSelectCard(feature, access, mode));
  }
}

void AppendLines(const QORISpecObject_var& feature, QORBrpScope* scope, const QORBody_var& body, int number, int mode,
                 QORListValQORUnicodeString& lines) {
  if (IsCardMode(mode, {2, 52, 526})) AppendNodeCards(feature, scope, lines);
  if (IsCardMode(mode, {3, 31})) AppendSelectCards(feature, scope, body, mode, false, lines);
  if (IsCardMode(mode, {4, 41})) AppendSelectCards(feature, scope, body, mode, true, lines);
  const bool measured = body && IsCardMode(mode, {5, 52, 526});
  if (IsCardMode(mode, {5, 52, 526})) lines.Append(InertiaLine(number, measured ? MeasureInertia(body) : Inertia()));
  if (IsCardMode(mode, {6, 526}))
    lines.Append(OrientationLine(number, body ? OrientationOf(body) : QORMathVector(0.0, 0.0, 0.0)));
}

QORUnicodeString NamingContextError() {
  return QORZvrDump::Text(std::string(kErrorMarker) + "Invalide Node (namingContext KO)");
}

/// The printable text of a naming reference, as characters.
std::string PrintableOf(const QORHandle<QORNamingReference>& reference) {
  const QORHandle<QORNamingPrintable> printable = reference->PrintableName();
  return printable ? printable->GetPrintable().ConvertToChar() : std::string();
}

/// The six feature numbers of a select card of mode 41.
std::string AccessNumbers(const QORIBRepAccess_var& access) {
  const auto tag = [](const QORISpecObject_var& feature) {
    if (!feature || QORZvrBrepDump::LightMode()) return std::string();
    return QORZvrDump::Format("%5u", QORMfBRepServices::GetDiezele(feature));
  };
  const QORISpecObject_var initial = access->GetBRepInitialFeature();
  const QORISpecObject_var initialMaster = access->GetBRepInitialMasterFeature();
  const QORISpecObject_var feature = access->GetFeature();
  const QORISpecObject_var master =
      feature ? QORMfProceduralServices::GetMasterFeature(feature, 0) : QORISpecObject_var();
  QORBrpScope* scope = access->GetScope();
  const QORISpecObject_var owner = FeatureOfScope(scope);
  const QORISpecObject_var ownerMaster = access->GetMasterFeature();
  return " " + tag(initial) + " " + tag(initialMaster) + " " + tag(feature) + " " + tag(master) + " " + tag(owner) +
         " " + tag(ownerMaster);
}

}  // namespace

QORMfCheckCode QORZvrBrepDump::GetFeatureCard(const QORISpecObject_var& feature, QORBrpGraph* graph,
                                              QORUnicodeString& header, QORListValQORUnicodeString& lines, int mode) {
  QORMfAssume(!!feature, "!!feature", kSource, __LINE__);
  // A card cut short by an error is no card: callers must not compare or store it as one.
  constexpr auto kCardMade = static_cast<QORMfCheckCode>(0);
  constexpr auto kCardCut = static_cast<QORMfCheckCode>(1);
  bool cut = false;
  QORZvrDump::Guard(
      [&] {
        HeaderFields fields;
        fields.number = static_cast<int>(QORMfBRepServices::GetDiezele(feature));
        if (const QORISpecObject_var father = feature->GetFather())
          fields.father = static_cast<int>(QORMfBRepServices::GetDiezele(father));
        ReadStatus(feature, fields);
        QORBrpScope* scope = ElementOrResolutionScopeOf(feature);
        ReadScope(feature, scope, graph, fields);
        const QORBody_var body = AssociatedBodyOf(scope);
        if (body) {
          fields.body = 1;
          fields.cells = body->GetNbCells(-1);
        }
        header = mode == 5 ? ShortHeader(fields) : FullHeader(fields);
        AppendLines(feature, scope, body, fields.number, mode, lines);
      },
      [&](QORError*) {
        Out() << comment << comError << "QORMfCheckFeatureString " << endl << endl;
        cut = true;
      });
  return cut ? kCardCut : kCardMade;
}

QORUnicodeString QORZvrBrepDump::GetNodeCard(const QORISpecObject_var& feature, QORBrpObject* node, int unused) {
  (void)unused;
  if (!feature) QORMfRaiseNull(kSource, L"feature");
  if (!node) QORMfRaiseNull(kSource, L"node");
  std::string card = "#" + GetDiezeleString(feature).ConvertToChar();
  int parentCount = 0, a = 0, b = 0, q = 0, c = 0;
  QORListPtrQORBrpObject parents;
  MFDebugReportType type = MFDebugReport_NotTyped;
  QORUnicodeString typeText, covering;
  GetNodeTypeAndInfos(node, parentCount, parents, a, b, q, c, type, typeText, covering);
  card += " nodeT " + typeText.ConvertToChar();
  if (q != 0) card += " nodeA " + std::to_string(c) + covering.ConvertToChar();
  card += covering.ConvertToChar();
  if (!NamingContextOf(feature)) return QORZvrDump::Text(card) + NamingContextError();
  const QORBrpLocation_var location = QORBrpLocation::OfNode(node, 2);
  if (!location) return QORZvrDump::Text(card + kErrorMarker + "Invalide Node (location KO)");
  const QORHandle<QORNamingReference> reference = location->GetNamingReference();
  if (!reference) return QORZvrDump::Text(card + kErrorMarker + "Invalide Node (namingReference KO)");
  return QORZvrDump::Text(card + " node " + PrintableOf(reference));
}

QORUnicodeString QORZvrBrepDump::GetSelectCard(const QORISpecObject_var& feature, const QORIBRepAccess_var& access,
                                               int mode) {
  QORMfAssume(!!feature, "!!feature", kSource, __LINE__);
  std::string card = "#" + GetDiezeleString(feature).ConvertToChar();
  if (!NamingContextOf(feature))
    return QORZvrDump::Text(card + kErrorMarker + "Invalide SelectObject (namingContext KO)");
  if (!access) return QORZvrDump::Text(card + kErrorMarker + "Invalide Selecting Object");
  const QORHandle<QORNamingReference> reference = access->GetNamingReference();
  if (!reference) return QORZvrDump::Text(card);
  if (mode == 41) card += AccessNumbers(access);
  return QORZvrDump::Text(card + "select " + PrintableOf(reference));
}

HRESULT QORZvrBrepDump::DumpCardFeature(QORBrpGraph* graph, const QORISpecObject_var& feature, int mode) {
  if (!feature || mode == 0 || !graph) return E_FAIL;
  if (mode == 102) {
    Out() << "DumpContainerFeatureCard mode: " << 102 << endl;
    mode = 2;
  }
  QORUnicodeString header;
  QORListValQORUnicodeString lines;
  const QORMfCheckCode code = GetFeatureCard(feature, graph, header, lines, mode);
  Out() << header << endl;
  for (const QORUnicodeString& line : lines) Out() << line << endl;
  return code == 0 ? S_OK : S_FALSE;
}

HRESULT QORZvrBrepDump::DumpContainerFeatureCard(const QORIContainer_var& container, int mode) {
  if (!container) return E_FAIL;
  Out() << "DumpContainerFeatureCard mode: " << mode << endl;
  QORBrpGraph* graph = QORMfGNServices::GetGraph(container);
  const QORListValQORBaseUnknown_var members = container->ListMembers("QORIGeometricalElement");
  int index = 0;
  for (const QORBaseUnknown_var& member : members) {
    const QORISpecObject_var feature = As<QORISpecObject>(member);
    if (!feature)
      Out() << comError << " feature " << index << " : ***NullPointer*** " << endl;
    else
      DumpCardFeature(graph, feature, mode);
    ++index;
  }
  return S_OK;
}
