#pragma once
// The super B-rep as the B-rep feature answers it: every question goes to the feature's super B-rep
// feature, except the results in a context, which a super B-rep of several bodies takes from its super B-rep
// feature and one of a single body from the B-rep feature's own resolution. The extension holds nothing.
//
// An extension of the late type "GeometricalSubElement", answering only on a B-rep feature whose type word
// makes it a super B-rep.

#include "Host/Modeler/BRepFeatures/QORIMfBRepPriv.h"
#include "Host/Modeler/BRepFeatures/QORIMfSuperBRep.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"

class QORMfSuperBRepExt : public QORIMfSuperBRep {
  QOR_CLASS(QORMfSuperBRepExt);

 public:
  QORMfSuperBRepExt() = default;

  QORIMfSuperBRepFeature_var GetSuperBRepFeature() override;
  QORIMfBRep_var GetInitialBRep() override;
  QORIMfPropagation_var GetPropagation() override;
  void SetPropagation(const QORISpecObject_var& propagation) override;
  void SetWithAutomaticSecours() override;
  void SetWithoutSecours() override;
  bool IsWithAutomaticSecours() override;
  bool IsSecours(const QORBaseUnknown_var& element) override;
  int GetNbSecours() override;
  QORBaseUnknown_var GetSecours(int position) override;
  bool IsWithAutomaticSecondaryInits() override;
  void AddInit(const QORBaseUnknown_var& element) override;
  void AddInit(const QORIMfBRep_var& brep, int mode) override;
  void RemoveInit(const QORBaseUnknown_var& element) override;
  int GetNbInits() override;
  QORBaseUnknown_var GetInit(int position) override;
  bool IsInit(const QORBaseUnknown_var& element) override;

  QORListValQORBaseUnknown_var GetBReps(int mode, const QORBaseUnknown_var& context) override;
  QORListValQORBaseUnknown_var GetNodes(int mode, const QORBaseUnknown_var& context) override;
  QORListValQORBaseUnknown_var GetNodes(int mode, const QORBaseUnknown_var& context, int value) override;
  QORListValQORCell_var GetCells(int mode, const QORBaseUnknown_var& context) override;
  QORListValQORGeometry_var GetGeometries(int mode, const QORBaseUnknown_var& context) override;

 private:
  QORIMfBRepPriv_var BRepPriv();
  /// The super B-rep feature, failing "!!SuperBRepFeature" without one.
  QORIMfSuperBRepFeature_var Feature();
  bool IsMultiBody();
  QORBrpScope* ResolutionScope(const QORBaseUnknown_var& context);
};
