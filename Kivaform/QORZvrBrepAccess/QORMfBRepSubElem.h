#pragma once
// The characteristic sub-element feature: a feature of the part that stands for the axis, the extremity or
// the planar sub-element of what a B-rep feature designates. It stores only its Support, that B-rep
// feature, which it aggregates as its child; at every build it derives the characteristic geometry from the
// support's internal body, makes a body of it and names that body in an internal scope of its own. Every
// B-rep feature query that is not about its own body and cells is handed to the support.
//
// A data extension of the late type "FeatureBRepSubElem". The three kinds (axis, extremity, planar
// sub-element) derive from it and answer what depends on the kind: the body maker, the dimension, the
// naming reference, the comparison, the characteristic access, the favourite point and the dump frame.

#include <cstdint>
#include <memory>

#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Modeler/BRepAccess/QORIOrientation.h"
#include "Host/Modeler/BRepFeatures/QORIFeaturize.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepPriv.h"
#include "Host/Modeler/CopyPaste/QORIMfRestore.h"
#include "Host/Modeler/CopyPaste/QORIMove.h"
#include "Host/Modeler/Errors/QORIDump.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Naming/QORNamingReference.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORList.h"
#include "Kivaform/QORZvrBrepAccess/QORIMfBRepSubElem.h"
#include "Kivaform/QORZvrBrepAccess/QORMfGeom.h"

class QORBrpGraph;
class QORBrpScope;
class QORMfErrBRepUpdate;

class QORMfBRepSubElem : public QORMfGeom,
                         public virtual QORIMfBRep,
                         public QORIMfBRepPriv,
                         public QORIMfBRepSubElem,
                         public QORIFeaturize,
                         public QORIMove,
                         public QORIDump,
                         public QORIMfRestore,
                         public QORIOrientation {
  QOR_CLASS(QORMfBRepSubElem);

 public:
  QORMfBRepSubElem();
  ~QORMfBRepSubElem() override;

  // ---- The spec object -------------------------------------------------------------------------------

  /// Makes the internal scope again from the support's current internal body; records an update error
  /// when the support is in error or no body comes out. Answers 0.
  HRESULT Build() override;
  /// "QORBody": the internal body (null with an update error); any other name: what each current cell
  /// answers for that interface.
  std::unique_ptr<QORListValQORBaseUnknown_var> GetImplementationValue(const char* className) override;
  /// Removes the delegation and, unless the document is closing, the internal scope.
  void remove(int mode) override;

  // ---- Support and set-up -----------------------------------------------------------------------------

  /// The B-rep feature in the Support attribute; empty without attribute access. Raises "attribute Support
  /// not valuated" when the attribute holds nothing.
  QORISpecObject_var GetSubElemSupport();
  /// Writes the Support attribute; a null support writes nothing.
  void SetSupportAttribute(const QORISpecObject_var& support);
  void InitWithSupport(const QORIMfBRep_var& support) override;
  /// Updates or builds the feature, as its support is up to date or not.
  void UpdateFromSupport(const QORISpecObject_var& support);

  // ---- What each kind answers -------------------------------------------------------------------------

  /// Raises "only for derived class" here.
  void CreateSubElemBody(QORBody_var& body, const QORBody_var& supportBody) override;
  /// Raises "only for derived class" here.
  int GetSubElemDimension() override;
  /// The base dump; each kind frames it.
  void Dump(int level) override;

  // ---- Internal scope, cells and resolution -----------------------------------------------------------

  QORBrpScope* GetInternalScope();
  /// The new internal scope, or null (the old one kept) when no characteristic body comes out.
  QORBrpScope* CreateInternalScope();
  /// The internal body: the only object of the valid internal scope; empty otherwise.
  QORBody_var GetInternalBody();
  /// Appends the internal cells (filter -1 all, -2 the kind's dimension, else that dimension); the count.
  int GetInternalCells(QORListValQORBaseUnknown_var& cells, int filter);
  int GetCurrentCells(QORListValQORBaseUnknown_var& cells, int mode);

  // ---- Delegation and update error --------------------------------------------------------------------

  int RestoreDelegation(const QORBaseUnknown_var& object);
  void RemoveDelegation();
  /// The new update error, set on the feature; null for a feature without update error interface.
  QORMfErrBRepUpdate* CreateUpdateError(QORError* caught);

  // ---- QORIMfBRep -------------------------------------------------------------------------------------

#include "Kivaform/QORZvrBrepAccess/QORIMfBRepOverrides.inc"

  // ---- QORIMfBRepPriv ---------------------------------------------------------------------------------

#include "Kivaform/QORZvrBrepAccess/QORIMfBRepPrivOverrides.inc"

  // ---- QORIFeaturize ----------------------------------------------------------------------------------

  // The face forms give the feature itself, or a new one; the other forms give a null feature.
#include "Kivaform/QORZvrBrepAccess/QORIFeaturizeFaceOverrides.inc"
#include "Kivaform/QORZvrBrepAccess/QORIFeaturizeNoBorderForms.inc"
#include "Kivaform/QORZvrBrepAccess/QORIFeaturizeNoRelimitedForms.inc"

  // ---- QORIMove, QORIMfRestore, QORIOrientation -------------------------------------------------------

  /// Raises: a sub-element does not move by itself.
  void Move(const QORMathTransformation& transformation) override;
  /// The support's movable objects.
  QORListValQORBaseUnknown_var GetMovable() override;
  /// UpdateCache.
  int Restore() override;
  /// 0 for every kind.
  int GetOrientation(const QORBody_var& body) override;
  /// The origin here; each kind gives its own point.
  void GetFavoritePoint(double point[3], const QORBody_var& body) override;

  /// 1 when the support's B-rep type is functional, else 0, in `functional`; answers 0.
  int IsFunctionalSupport(int& functional);

 protected:
  /// What differs between the three kinds.
  struct KindData {
    /// The kind's own body maker.
    QORBody_var (*makeBody)(const QORHandle<QORGeoFactory>&, const QORBaseUnknown_var&, QORSoftwareConfiguration*);
    /// The kind's access decoder, on a cell of the support.
    QORIBRepAccess_var (*decode)(const QORCell_var& cell, const QORIGeometricalElement_var& context);
    const wchar_t* letter;
    const char* source;
    const char* frame;
    const wchar_t* favoriteRefusal;
  };
  /// The characteristic body of the kind from the support body (the support's internal body when empty).
  void MakeKindBody(const KindData& kind, QORBody_var& body, const QORBody_var& supportBody);
  /// The naming reference of the support with the kind's letter; null when the support has none.
  QORNamingReference_var KindNamingReference(const KindData& kind);
  /// The kind's access of the support's first cell, when every cell lies on one underlying geometry.
  QORListValQORBaseUnknown_var KindAccess(const KindData& kind, const QORBaseUnknown_var& context);
  /// A sub-element gives no favourite point in a body: zero, and with a body the kind's refusal is raised.
  void RefuseFavoritePointInBody(const KindData& kind, const QORBody_var& body, double point[3]);
  void FramedDump(const KindData& kind, int level);

  /// The support as a B-rep feature; empty when it is none.
  QORIMfBRep_var SupportBRep();
  QORIMfBRepPriv_var SupportPriv();

 private:
  /// The build's first step: whether errors are reported, from the version or a standing error.
  bool ReportsErrors(double version);
  /// The support's error stops the build: the error recorded and thrown as its mode says.
  bool StopOnSupportError(const QORIMfBRepPriv_var& support, bool reportErrors, QORError_var& updateError);
  /// The internal scope made again; false when that is a failure to record.
  bool RemakeInternalScope(bool reportErrors, QORError_var& updateError);
  QORISpecObject_var Self();
  void DumpInternalScope();
};

/// What the three kinds of characteristic sub-element feature answer alike, from their kind's data and
/// dimension: their body, dump, naming reference, access, support and sameness with a feature of their kind.
template <class Interface, int Dimension>
class QORMfBRepSubElemKind : public QORMfBRepSubElem, public Interface {
 public:
  void CreateSubElemBody(QORBody_var& body, const QORBody_var& supportBody) override {
    MakeKindBody(Kind(), body, supportBody);
  }
  int GetSubElemDimension() override { return Dimension; }
  void Dump(int level) override { FramedDump(Kind(), level); }
  QORNamingReference_var GetNamingReference() override { return KindNamingReference(Kind()); }
  QORListValQORBaseUnknown_var GetBRep(const QORBaseUnknown_var& context) override {
    return KindAccess(Kind(), context);
  }
  /// The B-rep feature the sub-element stands on.
  QORIMfBRep_var GetSupportBRep() override { return SupportBRep(); }
  /// 1 when the other is a feature of the same kind standing on the same element.
  int IsSame(const QORBaseUnknown_var& other) override {
    const auto theirs = As<Interface>(other);
    return theirs ? SupportBRep()->IsSame(theirs->GetSupportBRep()) : 0;
  }

 protected:
  virtual const KindData& Kind() const = 0;
};
