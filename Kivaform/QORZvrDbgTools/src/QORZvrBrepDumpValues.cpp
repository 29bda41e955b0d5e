// The value and geometry dumps: vectors, points, matrices, transformations, lines, planes, elementary
// surfaces and curves, cells, domains and bodies, evaluations, identifiers, octet sequences and result codes.
// Every real is written "%8.3f", and nothing cleans a value near zero: -0.0004 stays "  -0.000".

#include <sstream>

#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORCircle.h"
#include "Host/Kernel/QORCone.h"
#include "Host/Kernel/QORCylinder.h"
#include "Host/Kernel/QORLine.h"
#include "Host/Kernel/QORPlane.h"
#include "Host/Kernel/QORPoint.h"
#include "Host/Kernel/QORSphere.h"
#include "Host/Math/QORMath3x3Matrix.h"
#include "Host/Math/QORMathLine.h"
#include "Host/Math/QORMathPlane.h"
#include "Host/Math/QORMathTransformation.h"
#include "Host/Naming/QORGnIdentifier.h"
#include "Host/Runtime/QORImplementationClass.h"
#include "Kivaform/Diagnostics/QORMfGlobalTrace.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"
#include "Kivaform/QORZvrDbgTools/src/QORZvrDumpSupport.h"

using namespace QORMfTraceManip;
using QORZvrDump::Real;

namespace {

/// `head` then the three coordinates separated by commas, then ") ".
void WriteTriple(const char* head, double x, double y, double z) {
  // Each Real() returns a temporary string that lives until the end of the full expression, so its
  // c_str() must be streamed in this same statement. The width is a minimum: 1.5 gives "   1.500",
  // while 123456.789 takes ten characters and pushes the rest to the right.
  Out() << head << Real(x).c_str() << "," << Real(y).c_str() << "," << Real(z).c_str() << ") ";
}

// Points and vectors both arrive here; directions are passed coordinate by coordinate to the
// overload above.
void WriteTriple(const char* head, const QORMathTriple& triple) {
  WriteTriple(head, triple.GetX(), triple.GetY(), triple.GetZ());
}

// Unlike WriteTriple, a row ends its own line. The heads given to it have the same length, so the
// three rows of a matrix line up under each other.
void WriteRow(const char* head, double first, double second, double third) {
  Out() << head << Real(first).c_str() << "," << Real(second).c_str() << "," << Real(third).c_str() << "| " << endl;
}

// Coefficients are read as (row, column), both counted from 1.
void WriteMatrix(const QORMath3x3Matrix& m) {
  WriteRow(" Matrix : |", m.GetCoef(1, 1), m.GetCoef(1, 2), m.GetCoef(1, 3));
  WriteRow("          |", m.GetCoef(2, 1), m.GetCoef(2, 2), m.GetCoef(2, 3));
  WriteRow("          |", m.GetCoef(3, 1), m.GetCoef(3, 2), m.GetCoef(3, 3));
}

/// The matrix and translation of a transformation, ended by a line end.
void WriteTransformationBody(const QORMathTransformation& transformation) {
  WriteMatrix(transformation.GetMatrix());
  // The matrix rows end their lines but the vector does not, hence the separate line end after it.
  QORZvrBrepDump::DumpVector(transformation.GetVectorTranslation());
  Out() << endl;
}

/// "<" class "," implementation's class " > " of a kernel object.
void WriteClassPair(QORBaseUnknown* object) {
  // The object is dereferenced, so it must not be null; WriteCell, WriteSolid and DumpDomain test
  // theirs before they get here.
  Out() << "<" << object->IsA() << "," << ImplementationClass(object) << " > ";
}

// The topology service takes a handle, so the raw pointer is wrapped in one for the length of the
// call.
int TagOf(QORBaseUnknown* object) { return QORMfTopoServices::GetTag(QORBaseUnknown_var(object)); }

void WriteTags(const QORListPtrQORCell& cells) {
  // Host lists count from 1. The separator goes before each element but the first, so an empty
  // list writes nothing between the caller's brackets.
  for (int position = 1; position <= cells.Size(); ++position) {
    if (position > 1) Out() << " , ";
    Out() << TagOf(cells[position]);
  }
}

/// The kernel's cell of a vertex, edge or face, with what the body says of it.
struct CellFacts {
  int tag = 0;
  bool infinite = false;
  // This and the manifold flag are read only when a body is given; their defaults are the values
  // that write no mark.
  bool axis = false;
  // Starts as true because the mark is written for the negative case: a cell dumped without a body
  // must not show <NoManifold>.
  bool manifold = true;
};

// Vertices pass false for withInfinite and so never show <Infinite>; edges and faces pass true.
void WriteCommonMarks(const CellFacts& facts, bool withInfinite) {
  if (withInfinite && facts.infinite) Out() << " <Infinite> ";
  if (facts.axis) Out() << " <AxisSystem> ";
  if (!facts.manifold) Out() << " <NoManifold> ";
}

void WriteVertex(const QORCell_var& cell, const QORBody_var& body, const CellFacts& facts) {
  Out() << comment << " Vertex " << facts.tag;
  WriteClassPair(cell.Get());
  if (body) {
    // Border is tested before wire, and internal is what remains when both say no, so exactly one
    // of the three marks is written. They describe the cell's place in the body and are left out
    // without one.
    if (QORMfTopoServices::IsABorderVertex(cell, body))
      Out() << " <BorderVertex> ";
    else if (QORMfTopoServices::IsAWireVertex(cell, body))
      Out() << " <WireVertex> ";
    else
      Out() << " <InternalVertex> ";
  }
  WriteCommonMarks(facts, false);
  Out() << " position : ";
  // A cell that does not give a QORVertex leaves the position blank. The line is not ended here,
  // so a support geometry written by WriteCell continues on it.
  if (const QORHandle<QORVertex> vertex = As<QORVertex>(cell)) QORZvrBrepDump::DumpPoint(vertex->GetMathPoint());
}

void WriteEdge(const QORCell_var& cell, const QORBody_var& body, const CellFacts& facts) {
  Out() << comment << " Edge " << facts.tag;
  WriteClassPair(cell.Get());
  const QOREdge_var edge = As<QOREdge>(cell);
  if (body) {
    if (QORMfTopoServices::IsABorderEdge(cell, body))
      Out() << " <BorderEdge> ";
    else if (QORMfTopoServices::IsAWireEdge(cell, body))
      Out() << " <WireEdge> ";
    else
      Out() << " <InternalEdge> ";
    const int sharpness = QORMfTopoServices::GetSharpness(edge, body);
    // Only 0 and 1 have a mark; with any other sharpness value the line shows neither.
    if (sharpness == 0) Out() << " <NoSharp> ";
    if (sharpness == 1) Out() << " <Sharp> ";
  }
  WriteCommonMarks(facts, true);
  Out() << " extremity : (";
  // Without an edge interface both ends stay blank and the line reads " extremity : (),()".
  // DumpPoint adds its own parentheses inside these.
  if (edge) QORZvrBrepDump::DumpPoint(edge->GetStartVertex()->GetMathPoint());
  Out() << "),(";
  if (edge) QORZvrBrepDump::DumpPoint(edge->GetEndVertex()->GetMathPoint());
  Out() << ")" << endl;
}

void WriteFace(const QORCell_var& cell, const QORBody_var& body, const CellFacts& facts) {
  Out() << comment << " Face " << facts.tag;
  WriteClassPair(cell.Get());
  WriteCommonMarks(facts, true);
  QORMathPoint centre;
  QORMfTopoServices::EstimateCenter(cell, body, centre);
  Out() << " center ";
  QORZvrBrepDump::DumpPoint(centre);
  Out() << endl;
}

void WriteCell(const QORCell_var& cell, const QORBody_var& body) {
  // A null cell gets a line of its own, so that it shows in the trace, whereas DumpDomain returns
  // silently for a null domain.
  if (!cell) {
    Out() << comment << " cell is NULL " << endl;
    return;
  }
  // These facts are all read before the first write, so a host error raised while reading them
  // does not leave half a cell line. The border, wire, sharpness and position queries come later,
  // in the middle of the line.
  CellFacts facts;
  facts.tag = TagOf(cell.Get());
  facts.infinite = cell->IsInfinite() != 0;
  const QORGeometry_var geometry = QORMfTopoServices::GetCellGeometry(cell);
  if (body) {
    facts.axis = QORMfTopoServices::IsAxisSystem(body) != 0;
    facts.manifold = QORMfTopoServices::IsAManifoldCell(cell, body) != 0;
  }
  // Dimensions 0, 1 and 2 are vertex, edge and face. Any other, such as a volume, writes no cell
  // line, but its support geometry is still dumped below when there is one.
  switch (cell->GetDimension()) {
    case 0:
      WriteVertex(cell, body, facts);
      break;
    case 1:
      WriteEdge(cell, body, facts);
      break;
    case 2:
      WriteFace(cell, body, facts);
      break;
    default:
      break;
  }
  if (geometry) {
    Out() << " support geometry :";
    QORZvrBrepDump::DumpGeometry(geometry);
    Out() << endl;
  }
}

void WriteDomains(const QORBody_var& body, int count) {
  // A single domain gets a short line of its own; several are listed between brackets, each with
  // its low dimension.
  if (count == 1) {
    QORDomain* domain = body->GetDomain(1);
    Out() << comment << " --> Mono Domain " << TagOf(domain) << " (LowDimension " << domain->GetLowDimension() << ")"
          << endl;
  } else if (count > 1) {
    Out() << comment << " Domains [ ";
    for (int position = 1; position <= count; ++position) {
      if (position > 1) Out() << " , ";
      QORDomain* domain = body->GetDomain(position);
      Out() << comment << TagOf(domain) << " (LD " << domain->GetLowDimension() << ")";
    }
    Out() << " ]" << endl;
  } else {
    // Reached for zero as well as for a negative count, so a body without domains is reported as a
    // warning.
    Out() << comWarning << " invalid nb Domain : " << count << endl;
  }
}

void WriteSolid(const QORBody_var& body) {
  if (!body) {
    Out() << comment << " body is NULL " << endl;
    return;
  }
  Out() << comment << " body " << TagOf(body.Get());
  WriteClassPair(body.Get());
  Out() << endl;
  // Read once and used three times: for the domain summary, for the list of tags and for the
  // closing totals.
  const int domains = body->GetNbDomains();
  WriteDomains(body, domains);
  // Indexed by cell dimension, 0 for vertices up to 3 for volumes, as is the counts array; the
  // order of both must stay the same.
  static constexpr const char* kTableHeads[] = {" vertex [ ", " edges [ ", " faces [ ", " volumes [ "};
  int counts[4] = {};
  // Runs from volumes down to vertices and stops when the index reaches -1, so the type must be
  // signed. The sizes are kept for the totals line, which saves asking the body for the cells
  // again.
  for (short dimension = 3; dimension >= 0; --dimension) {
    const QORListPtrQORCell cells = body->GetAllCells(dimension);
    counts[dimension] = cells.Size();
    Out() << comment << kTableHeads[dimension];
    WriteTags(cells);
    Out() << " ]" << endl;
  }
  Out() << comment << " domains [ ";
  for (int position = 1; position <= domains; ++position) {
    if (position > 1) Out() << " , ";
    if (QORDomain* domain = body->GetDomain(position)) Out() << TagOf(domain);
  }
  Out() << " ]" << endl;
  Out() << comment << " nbDomains = " << domains << " nbVolumes = " << counts[3] << " nbFaces = " << counts[2]
        << " nbEdges = " << counts[1] << " nbVertices = " << counts[0] << endl;
}

// Pairs a failure code with the text that DumpRC appends; each name starts with a space because it
// directly follows "*** FAILED ***".
struct CodeName {
  HRESULT code;
  const char* name;
};
// The casts are needed because these values do not fit a signed 32-bit HRESULT as written:
// 0x80004005 becomes -2147467259. That negative sign is also what DumpRC uses to tell failure from
// success.
constexpr CodeName kFailureNames[] = {
    {static_cast<HRESULT>(0x80004005), " (E_FAIL)"},        {static_cast<HRESULT>(0x8000FFFF), " (E_UNEXPECTED)"},
    {static_cast<HRESULT>(0x80004001), " (E_NOTIMPL)"},     {static_cast<HRESULT>(0x80070057), " (E_INVALIDARG)"},
    {static_cast<HRESULT>(0x80004002), " (E_NOINTERFACE)"}, {static_cast<HRESULT>(0x80004003), " (E_POINTER)"},
    {static_cast<HRESULT>(0x80070006), " (E_HANDLE)"},      {static_cast<HRESULT>(0x80004004), " (E_ABORT)"},
};

}  // namespace

void QORZvrBrepDump::DumpVector(const QORMathVector& vector) { WriteTriple(" vector : (", vector); }

void QORZvrBrepDump::DumpVector(double x, double y, double z) { WriteTriple(" vector : (", x, y, z); }

// The untitled overload closes its own parenthesis, so the line nests. Title "Axis" with (1, 0, 0)
// gives "Axis : ( vector : (   1.000,   0.000,   0.000) )". The titled point, line and plane dumps
// nest in the same way.
void QORZvrBrepDump::DumpVector(const char* title, const QORMathVector& vector) {
  Out() << title << " : (";
  DumpVector(vector);
  Out() << ")" << endl;
}

void QORZvrBrepDump::DumpVector(const char* title, double x, double y, double z) {
  DumpVector(title, QORMathVector(x, y, z));
}

void QORZvrBrepDump::DumpPoint(const QORMathPoint& point) { WriteTriple(" point : (", point); }

void QORZvrBrepDump::DumpPoint(const char* title, const QORMathPoint& point) {
  Out() << title << " : (";
  DumpPoint(point);
  Out() << ")" << endl;
}

// Like the line, plane, circle, cylinder, cone and sphere overloads that take a handle, this reads
// through it without a test, so the handle must hold an object.
void QORZvrBrepDump::DumpPoint(const QORPoint_var& point) { DumpPoint(point->GetMathPoint()); }

void QORZvrBrepDump::DumpMatrix(const QORMath3x3Matrix& matrix) { WriteMatrix(matrix); }

// The nine values come row by row. The heads repeat those of WriteMatrix, so a change to one must
// be made in the other for both forms to look alike.
void QORZvrBrepDump::DumpMatrix(double a11, double a12, double a13, double a21, double a22, double a23, double a31,
                                double a32, double a33) {
  WriteRow(" Matrix : |", a11, a12, a13);
  WriteRow("          |", a21, a22, a23);
  WriteRow("          |", a31, a32, a33);
}

void QORZvrBrepDump::DumpMatrix(const char* title, const QORMath3x3Matrix& matrix) {
  Out() << " MATRIX : " << title << "-------------------" << endl;
  WriteMatrix(matrix);
}

void QORZvrBrepDump::DumpMatrix(const char* title, double a11, double a12, double a13, double a21, double a22,
                                double a23, double a31, double a32, double a33) {
  Out() << " MATRIX : " << title << "-------------------" << endl;
  DumpMatrix(a11, a12, a13, a21, a22, a23, a31, a32, a33);
}

// Appends nine strings, row by row, and does not clear the list first. Starting from an empty
// list, coefficient (2,3) becomes the sixth entry: 3 * (2 - 1) + 3.
void QORZvrBrepDump::DumpMatrix(const QORMath3x3Matrix& matrix, QORListValQORUnicodeString& lines) {
  for (int row = 1; row <= 3; ++row)
    for (int column = 1; column <= 3; ++column) lines.Append(QORZvrDump::Text(Real(matrix.GetCoef(row, column))));
}

void QORZvrBrepDump::DumpTransfo(const QORMathTransformation& transformation) {
  Out() << " TRANSFO  ----------------------------" << endl;
  WriteTransformationBody(transformation);
}

void QORZvrBrepDump::DumpTransfo(const QORMathTransformation* transformation) {
  // A null transformation writes nothing at all here, not even the header; the titled overload
  // writes a line that says the pointer is null.
  if (transformation) DumpTransfo(*transformation);
}

void QORZvrBrepDump::DumpTransfo(const char* title, const QORMathTransformation& transformation) {
  Out() << " TRANSFO : " << title << "-------------------" << endl;
  WriteTransformationBody(transformation);
}

void QORZvrBrepDump::DumpTransfo(const char* title, const QORMathTransformation* transformation) {
  // Tested before the reference overload is called, since that one writes its header and reads the
  // matrix at once.
  if (!transformation) {
    Out() << " TRANSFO : " << title << "*** NULL Pointer ***" << endl;
    return;
  }
  DumpTransfo(title, *transformation);
}

void QORZvrBrepDump::DumpLine(const QORMathLine& line) { DumpLine(line.GetOrigin(), line.GetDirection()); }

void QORZvrBrepDump::DumpLine(const QORMathPoint& origin, const QORMathDirection& direction) {
  WriteTriple(" line : o(", origin);
  WriteTriple(" v(", direction.GetX(), direction.GetY(), direction.GetZ());
}

void QORZvrBrepDump::DumpLine(const char* title, const QORMathLine& line) {
  Out() << title << " : (";
  DumpLine(line);
  Out() << ")" << endl;
}

void QORZvrBrepDump::DumpLine(const QORLine_var& line) { DumpLine(line->GetOrigin(), line->GetDirection()); }

void QORZvrBrepDump::DumpPlane(const QORMathPlane& plane) {
  const QORMathDirection normal = plane.GetNormal();
  WriteTriple(" plane : o(", plane.GetOrigin());
  WriteTriple(" n(", normal.GetX(), normal.GetY(), normal.GetZ());
}

void QORZvrBrepDump::DumpPlane(const char* title, const QORMathPlane& plane) {
  Out() << title << " : (";
  DumpPlane(plane);
  Out() << ")" << endl;
}

void QORZvrBrepDump::DumpPlane(const QORPlane_var& plane) { DumpPlane(plane->GetMathPlane()); }

void QORZvrBrepDump::DumpCircle(const QORMathPoint& centre, const double& radius) {
  WriteTriple(" circle : o(", centre);
  Out() << " r(" << Real(radius).c_str() << ") ";
}

void QORZvrBrepDump::DumpCircle(const QORCircle_var& circle) {
  const double radius = circle->GetRadius();
  DumpCircle(circle->GetCenter(), radius);
}

void QORZvrBrepDump::DumpCylinder(const QORMathPoint& origin, const QORMathVector& axis, const double& radius) {
  WriteTriple(" cylinder : o(", origin);
  WriteTriple(" v(", axis);
  Out() << " r(" << Real(radius).c_str() << ") ";
}

void QORZvrBrepDump::DumpCylinder(const QORCylinder_var& cylinder) {
  // The direction is rebuilt as a vector because the overload that writes takes one; the cone does
  // the same.
  const QORMathDirection axis = cylinder->GetAxisDirection();
  const double radius = cylinder->GetRadius();
  DumpCylinder(cylinder->GetAxisOrigin(), QORMathVector(axis.GetX(), axis.GetY(), axis.GetZ()), radius);
}

void QORZvrBrepDump::DumpCone(const QORMathPoint& origin, const QORMathVector& axis, const double& radius,
                              const QORMathPoint& apex, const double& semiAngle) {
  // Origin and axis come first, then "sr" for the radius, "a" for the apex and "sa" for the
  // semi-angle.
  WriteTriple(" cone : o(", origin);
  WriteTriple(" v(", axis);
  Out() << " sr(" << Real(radius).c_str() << ") a(" << Real(apex.GetX()).c_str() << "," << Real(apex.GetY()).c_str()
        << "," << Real(apex.GetZ()).c_str() << ") sa(" << Real(semiAngle).c_str() << ") ";
}

void QORZvrBrepDump::DumpCone(const QORCone_var& cone) {
  const QORMathDirection axis = cone->GetAxisDirection();
  const double radius = cone->GetRadius();
  // The angle is written in the unit the kernel returns, with no conversion. With three decimals,
  // differences below about 0.0005 may not show.
  const double semiAngle = cone->GetHalfAngle();
  DumpCone(cone->GetAxisOrigin(), QORMathVector(axis.GetX(), axis.GetY(), axis.GetZ()), radius, cone->GetApex(),
           semiAngle);
}

void QORZvrBrepDump::DumpSphere(const QORMathPoint& centre, const double& radius) {
  WriteTriple(" sphere : o(", centre);
  Out() << " r(" << Real(radius).c_str() << ") ";
}

void QORZvrBrepDump::DumpSphere(const QORSphere_var& sphere) {
  const double radius = sphere->GetRadius();
  DumpSphere(sphere->GetCenter(), radius);
}

// Adds to the end of the text and keeps what is there, as do the other DumpAff and DumpInt
// overloads, so a caller can build a line from several calls.
void QORZvrBrepDump::DumpAff(double value, QORString& text) { text.Append(Real(value)); }

void QORZvrBrepDump::DumpAff(double value, QORUnicodeString& text) { text.Append(QORZvrDump::Text(Real(value))); }

// Five is a minimum width: 42 becomes "   42", and 123456 is written in full.
void QORZvrBrepDump::DumpInt(int value, QORString& text) { text.Append(QORZvrDump::Format("%5i", value)); }

void QORZvrBrepDump::DumpInt(int value, QORUnicodeString& text) { DumpInt(value, "%5i", text); }

void QORZvrBrepDump::DumpInt(int value, const char* format, QORUnicodeString& text) {
  // A null format falls back to "%5i". A given format goes to snprintf with one int, so it must
  // hold exactly one matching conversion: "%03i" with 7 gives "007".
  text.Append(QORZvrDump::Text(QORZvrDump::Format(format ? format : "%5i", value)));
}

void QORZvrBrepDump::DumpCell(const QORCell_var& cell, const QORBody_var& body) {
  // A host error thrown while the cell is written ends the dump, not the caller: Guard passes it
  // to the second lambda and then flushes it. What was already written stays, and the line end
  // after DumpERR closes the interrupted line.
  QORZvrDump::Guard([&] { WriteCell(cell, body); },
                    [](QORError* error) {
                      DumpERR("DumpCell", error);
                      Out() << endl;
                    });
}

// The empty body turns off what depends on one: the border, wire and sharpness marks, and the
// axis-system and manifold tests.
void QORZvrBrepDump::DumpCell(const QORCell_var& cell) { DumpCell(cell, QORBody_var()); }

void QORZvrBrepDump::DumpDomain(const QORDomain_var& domain) {
  static constexpr const char* kDimensionNames[] = {"Vertex", "Edge", "Face", "Volume"};
  // There is no Guard in this method, so a host error raised by the domain reaches the caller,
  // unlike in DumpCell and DumpSolid.
  if (!domain) return;
  Out() << comment << " Domain " << TagOf(domain.Get());
  WriteClassPair(domain.Get());
  Out() << endl;
  // Lists the cells from the domain's low dimension down to its vertices; a negative low dimension
  // leaves only the heading line.
  for (short dimension = domain->GetLowDimension(); dimension >= 0; --dimension) {
    // Keeps the index inside the four names; a dimension above 3 is skipped and the loop goes on
    // down to 3.
    if (dimension > 3) continue;
    Out() << comment << kDimensionNames[dimension] << "[ ";
    WriteTags(domain->GetCells(dimension));
    Out() << " ]" << endl;
  }
}

void QORZvrBrepDump::DumpSolid(const QORBody_var& body) {
  // Same arrangement as in DumpCell: after a host error the tables already written remain and the
  // totals line is missing.
  QORZvrDump::Guard([&] { WriteSolid(body); },
                    [](QORError* error) {
                      DumpERR("Dump Body", error);
                      Out() << endl;
                    });
}

void QORZvrBrepDump::DumpEvaluate(const QORBaseUnknown_var& object, const QORGeometry_var& geometry,
                                  const char* interfaceName, QORMathTransformation* transformation,
                                  const QORListValQORBaseUnknown_var& results) {
  // The enter here is matched by the leave in the last statement. An early return added between
  // them would leave the trace indented.
  Out() << enter << "---- Evaluation ";
  DumpOBJ(object, 0);
  Out() << " ----- (intf " << interfaceName << ") -------" << endl;
  Out() << comment;
  // Uses the pointer overload, so a null transformation is simply left out.
  DumpTransfo(transformation);
  Out() << comment << " Non Pos Geo:";
  DumpGeometry(geometry);
  Out() << endl;
  // The positioned geometry is shown only for exactly one result; with none or several this part
  // is skipped.
  if (results.Size() == 1) {
    Out() << comment << "Temporary Geo Pos :";
    DumpGeometry(As<QORGeometry>(results[1]));
    Out() << endl;
  }
  Out() << leave << std::string(54, '-').c_str() << endl;
}

void QORZvrBrepDump::DumpGnIdentifier(QORGnIdentifier& identifier) {
  // The format is checked before reading, because only format 3 is read here as two 32-bit
  // numbers.
  if (identifier.GetFormat() != 3) {
    Out() << "<<unexpected GNIdentifier format for LightLog>>";
    return;
  }
  std::uint32_t first = 0, second = 0;
  // Only S_OK is accepted; another success code, such as S_FALSE, also takes the error text.
  if (identifier.GetULong32X2(first, second) != S_OK) {
    Out() << "<<error ::GetULong32X2";
    return;
  }
  // Values 12 and 7 give "~12~7". No line end is written, so the caller can continue the line.
  Out() << "~" << static_cast<unsigned int>(first) << "~" << static_cast<unsigned int>(second);
}

void QORZvrBrepDump::DumpIdentifier(const _SEQUENCE_octet& identifier, const QORBaseUnknown_var& object) {
  const QORINamingContext_var context = As<QORINamingContext>(QORMfBRepUtils::GetSpecContainer(object));
  // The link can be written only relative to a naming context, taken from the object's
  // specification container. Without one nothing is written, not even a line end.
  if (!context) return;
  QORUnicodeString text;
  DumpSequenceZVSymbolicLink(identifier, context, text);
  Out() << text << endl;
}

void QORZvrBrepDump::DumpSequence(const _SEQUENCE_octet& sequence) {
  // An empty sequence gets a visible mark, so it cannot be mistaken for a dump that did not run.
  // Neither branch ends the line.
  if (sequence.empty()) {
    Out() << "### Empty ###";
    return;
  }
  Out() << SequenceToUnicode(sequence);
}

void QORZvrBrepDump::DumpRC(const char* title, HRESULT code) {
  Out() << comment << title << " : ";
  // An HRESULT of zero or more is a success. Only 0 and 1 get a name, so a code of 2 shows just
  // "<SUCCEEDED>".
  if (code >= 0) {
    Out() << "<SUCCEEDED>";
    if (code == 0) Out() << " (S_OK)";
    if (code == 1) Out() << " (S_FALSE)";
  } else {
    Out() << "*** FAILED ***";
    // The codes in the table are all different, so at most one name is added; a failure that is
    // not listed shows only "*** FAILED ***".
    for (const CodeName& entry : kFailureNames)
      if (entry.code == code) Out() << entry.name;
  }
  Out() << endl;
}

void QORZvrBrepDump::DumpOstrstream(std::ostringstream& stream, QORUnicodeString& text) {
  // str() copies the stream's content and does not empty it, so a second call with the same stream
  // appends the same text again.
  text.Append(QORZvrDump::Text(stream.str()));
}
