#pragma once
// Answered by a B-rep feature whose type word makes it a super B-rep: what other libraries ask of the super
// B-rep through the B-rep feature they hold. Declaration order is the interface order.

#include "Host/Kernel/QORCell.h"
#include "Host/Kernel/QORGeometry.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/BRepFeatures/QORIMfPropagation.h"
#include "Host/Modeler/BRepFeatures/QORIMfSuperBRepFeature.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"

class QORIMfSuperBRep : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMfSuperBRep);

 public:
  /// The super B-rep feature, empty when the B-rep feature cannot give it.
  virtual QORIMfSuperBRepFeature_var GetSuperBRepFeature() = 0;
  virtual QORIMfBRep_var GetInitialBRep() = 0;
  virtual QORIMfPropagation_var GetPropagation() = 0;
  virtual void SetPropagation(const QORISpecObject_var& propagation) = 0;
  virtual void SetWithAutomaticSecours() = 0;
  virtual void SetWithoutSecours() = 0;
  virtual bool IsWithAutomaticSecours() = 0;
  virtual bool IsSecours(const QORBaseUnknown_var& element) = 0;
  virtual int GetNbSecours() = 0;
  virtual QORBaseUnknown_var GetSecours(int position) = 0;
  virtual bool IsWithAutomaticSecondaryInits() = 0;
  virtual void AddInit(const QORBaseUnknown_var& element) = 0;
  virtual void AddInit(const QORIMfBRep_var& brep, int mode) = 0;
  virtual void RemoveInit(const QORBaseUnknown_var& element) = 0;
  virtual int GetNbInits() = 0;
  virtual QORBaseUnknown_var GetInit(int position) = 0;
  virtual bool IsInit(const QORBaseUnknown_var& element) = 0;

  /// @name The result in the resolution scope that the context gives.
  ///@{
  /// The B-rep accesses.
  virtual QORListValQORBaseUnknown_var GetBReps(int mode, const QORBaseUnknown_var& context) = 0;
  /// The node accesses, of every card (0) or of the card `value`.
  virtual QORListValQORBaseUnknown_var GetNodes(int mode, const QORBaseUnknown_var& context) = 0;
  virtual QORListValQORBaseUnknown_var GetNodes(int mode, const QORBaseUnknown_var& context, int value) = 0;
  /// The cells.
  virtual QORListValQORCell_var GetCells(int mode, const QORBaseUnknown_var& context) = 0;
  /// The geometries of the cells, each once.
  virtual QORListValQORGeometry_var GetGeometries(int mode, const QORBaseUnknown_var& context) = 0;
  ///@}
};
using QORIMfSuperBRep_var = QORHandle<QORIMfSuperBRep>;
