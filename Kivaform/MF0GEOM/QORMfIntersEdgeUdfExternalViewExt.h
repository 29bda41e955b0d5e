#pragma once
// The external view of intersection edges for user-defined features and templates: the modeler's answer,
// less two attributes that must not become inputs of the template: the edge's support when the edge is the
// one edge of a core-cavity fillet, and its first operand when it is a semantic edge of one operand.
//
// An extension of the late type "FeatureIntersectionEdge".

#include "Kivaform/MF0STARTUP/QORZvrUdfExternalViewAdapter.h"

class QORMfIntersEdgeUdfExternalViewExt : public QORZvrUdfExternalViewAdapter {
  QOR_CLASS(QORMfIntersEdgeUdfExternalViewExt);

 public:
  UnknownList GetParentsAttributes(int mode) override;
  /// True for an edge fillet whose one edge is an intersection edge resolved list against list or by its
  /// application, unless "Fillet_CCV_Templacopy_No" is set.
  static HRESULT IsACoreCavityTypeFillet(const QORISpecObject_var& fillet, bool& isCoreCavity);

 private:
  void RemoveCoreCavitySupport(QORListValQORBaseUnknown_var& attributes);
  void RemoveSingleFirstOperand(QORListValQORBaseUnknown_var& attributes);
};
