#pragma once
// The initial edge: a persistent feature of the part that designates an edge by the two face features
// between which it lies, its first and second operand. It keeps no geometry of its own: every build
// intersects the operands' faces again, and records the edge body so obtained in an internal naming scope
// keyed by the feature's #id, as the B-rep features record their resolved element. It declines, with a
// breadcrumb, the B-rep feature operations that need a support, a selector or a label.
//
// A data extension of the late type "InitialEdge", on the geometrical-data base; its state lives in the
// feature's attributes and in its internal scope.

#include <cstdint>
#include <memory>

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecUpdate.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Modeler/BRepFeatures/QORIFeaturize.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/Errors/QORIDump.h"
#include "Host/Modeler/GeometricalElements/QORIMfDimResults.h"
#include "Kivaform/QORZvrBrepAccess/QORIMfInitialEdge.h"
#include "Kivaform/QORZvrBrepAccess/QORMfGeom.h"

class QORBrpGraph;
class QORCurve;
class QORBrpScope;
class QORDomain;
class QORError;
class QORMfErrBRepUpdate;
class QORReportSelect;
class QORSoftwareConfiguration;
class QORSurface;

class QORMfInitialEdge : public QORMfGeom,
                         public QORIMfInitialEdge,
                         public QORIMfBRep,
                         public QORIMfMonoDimResult,
                         public QORIFeaturize,
                         public QORIDump,
                         public QORIBuild {
  QOR_CLASS(QORMfInitialEdge);

 public:
  /// A new initial edge, for the adapters that make the implementation on demand.
  static QORHandle<QORMfInitialEdge> CreateItself();
  QORMfInitialEdge();
  ~QORMfInitialEdge() override;

  // ---- The spec object -----------------------------------------------------------------------------------

  /// Computes the edge into the internal scope; a failure becomes the feature's update error and is not
  /// thrown. Answers 0.
  HRESULT Build() override;
  /// "QORBody": a list of the edge body; any other name: what each edge cell answers for that interface.
  /// A feature that carries an update error throws it as an unresolved selection.
  std::unique_ptr<QORListValQORBaseUnknown_var> GetImplementationValue(const char* className) override;
  /// With `mode` 0 the internal scope goes first; the host's removal follows in every case.
  void remove(int mode) override;
  void Dump(int level) override;

  // ---- Operands --------------------------------------------------------------------------------------------

  QORISpecObject_var GetBRep1() override;
  QORISpecObject_var GetBRep2() override;
  HRESULT SetBRep1(const QORISpecObject_var& brep) override;
  HRESULT SetBRep2(const QORISpecObject_var& brep) override;
  int InitResult() override;

  // ---- Initialisation ------------------------------------------------------------------------------------

  /// From an edge selector resolved in `scope`: a failure is recorded as the feature's update error and
  /// the answer is still 0.
  int Init(QORReportSelect* selector, QORBrpScope* scope, int brepType, std::uint32_t featurizeMode, double version);
  /// The features that made the two faces of an edge selector, in the selector's scope, and an access of
  /// each face in its feature's own result; the first operand comes from the second face. 0, or 1 with
  /// the outputs left as they were.
  int GetSupportsAndBRepAccess(QORReportSelect* selector, QORBrpScope* scope, QORISpecObject_var& firstSupport,
                               QORISpecObject_var& secondSupport, QORIBRepAccess_var& firstAccess,
                               QORIBRepAccess_var& secondAccess);

  // ---- Internal scope and configuration ------------------------------------------------------------------

  /// Computes the edge and records it; the number of edge cells, 0 on failure.
  int GNResolve(QORListValQORBaseUnknown_var& cells);
  /// The new internal scope of the body, the old one deleted; null for no body.
  QORBrpScope* UpdateInternalScope(const QORBody_var& body);
  /// Appends the cells of the internal scope's first node when `typeFilter` is the feature's dimension,
  /// -1 or -2; the first and last arguments are not used. The number appended.
  int GetInternalCells(QORListValQORBaseUnknown_var& cells, int mode, int typeFilter, int delegation);
  QORBrpScope* GetInternalScope();
  QORBrpGraph* GetGraph();
  void DeleteScope();
  /// The new update error, made from the cause (or "Error Feature BRep" without one) and given to the
  /// feature; null for a feature without update error.
  QORMfErrBRepUpdate* SetBRepUpdateError(QORError* cause);
  /// The edge's configuration, or null; `storeFlag` says it must be stored.
  QORSoftwareConfiguration_var GetConfiguration(int& storeFlag);
  void StoreConfiguration(QORSoftwareConfiguration* configuration, int storeFlag);
  /// The cells of the internal scope, or those of a new computation when it holds none; the feature's
  /// update error is thrown as an unresolved selection.
  int Resolve(QORListValQORBaseUnknown_var& cells);

  // ---- The computation of the edge -----------------------------------------------------------------------

  /// The edges where the operands' faces meet, or where their underlying surfaces do; null when it cannot
  /// be computed. A result without edges that the surfaces do not mend throws "Invalid body".
  QORBody_var ComputeBody();
  /// The operand's faces, each once, and the body of the scope it resolves in; 0 or a failure code.
  int GetCellsAndBody(const QORIMfBRep_var& operand, QORListPtrQORFace& faces, QORBody_var& supportBody);
  /// A body of its own holding copies of the faces; 0 or a failure code.
  int CreateBodyFromFaces(QORGeoFactory* factory, const QORBody_var& supportBody, const QORListPtrQORFace& faces,
                          QORBody_var& copied, QORSoftwareConfiguration* configuration);
  /// A copy of the body with new cells; 0, 1000 or 2000.
  int CloneBody(QORGeoFactory* factory, const QORBody_var& body, QORBody_var& copy);
  /// The edges where the two shells meet; null on failure.
  QORBody_var BooleanOperation(QORBody_var& result, const QORBody_var& firstBody, const QORBody_var& secondBody,
                               QORDomain* firstShell, QORDomain* secondShell, const QORListPtrQORFace& firstFaces,
                               const QORListPtrQORFace& secondFaces, QORSoftwareConfiguration* configuration);
  /// One wire per curve where the whole surfaces under the two lists of faces meet; null on failure.
  QORBody_var FondsIntersection(QORBody_var& result, QORGeoFactory* factory, const QORListPtrQORFace& firstFaces,
                                const QORListPtrQORFace& secondFaces, QORSoftwareConfiguration* configuration);
  /// S_OK for a body of edges in one domain, else E_FAIL.
  HRESULT CheckBody(const QORBody_var& body);

  // ---- The B-rep feature interface -----------------------------------------------------------------------

#include "Kivaform/QORZvrBrepAccess/QORIMfBRepOverrides.inc"

  /// An initial edge is never an intersection operand of another edge.
  void SetIntersectionBRep(const QORISpecObject_var& other);
  void SetIntersectionBRep(const QORISpecObject_var& other, std::uint32_t mode);

  // ---- Featurization ---------------------------------------------------------------------------------------

  // The face forms give the feature itself, or a new one; an initial edge gives none of the relimited,
  // border, wire and reserved forms.
#include "Kivaform/QORZvrBrepAccess/QORIFeaturizeFaceOverrides.inc"
#include "Kivaform/QORZvrBrepAccess/QORIFeaturizeNoBorderForms.inc"
#include "Kivaform/QORZvrBrepAccess/QORIFeaturizeNoRelimitedForms.inc"

 private:
  /// The operand of an attribute key, and its writer.
  QORISpecObject_var GetOperand(QORISpecAttrKey_var (*key)(const QORISpecAttrAccess_var&), const char* trail);
  HRESULT SetOperand(QORISpecAttrKey_var (*key)(const QORISpecAttrAccess_var&), const QORISpecObject_var& brep,
                     const char* trail);
  /// The two operands featurized from the faces of an edge selector; 0 or the code of the step that failed.
  int OperandsOfSelector(QORReportSelect* selector, QORBrpScope* scope, QORISpecObject_var& first,
                         QORISpecObject_var& second);
  /// The single object of the internal scope as a body; null unless it holds exactly one.
  QORBody_var InternalBody();
  /// The feature's own face.
  QORISpecObject_var Self();
  /// A breadcrumb of code 777 that marks an operation an initial edge does not do.
  static void Declined(const char* text);

  /// @name The steps of ComputeBody.
  ///@{
  struct Computation;
  int CopyOperands(Computation& work);
  int IntersectCopies(Computation& work);
  void RemoveCopies(Computation& work);
  ///@}
  /// @name The steps of FondsIntersection.
  ///@{
  int SurfaceOf(const QORListPtrQORFace& faces, QORHandle<QORSurface>& surface);
  int AddCurveAsWire(QORGeoFactory* factory, QORBody* body, const QORHandle<QORCurve>& curve,
                     QORSoftwareConfiguration* configuration);
  ///@}

  /// @name The sections of Dump.
  ///@{
  void DumpFull(const char* status);
  void DumpShort(const char* status);
  void DumpFather(const QORISpecObject_var& self);
  void DumpAttributes();
  void DumpInternalData();
  void DumpImplementationValue();
  ///@}
};
