#pragma once
// The part container's paste management: the tool and the place in it that a pasted or new feature goes
// to.
//
// An extension of the late type "QORPrtCont".

#include "Host/Modeler/QORIMechanicalTool.h"
#include "Host/Modeler/QORIPrtContCCPManagement.h"
#include "Host/Modeler/QORIPrtPart.h"
#include "Host/Runtime/QORMetaClass.h"

class QORMfPrtContCCP : public QORIPrtContCCPManagement {
  QOR_CLASS(QORMfPrtContCCP);

 public:
  /// The feature's father when it has one (a 3D axis system is placed all the same); else the tool that
  /// receives it as a solid or as a geometrical element. Null when the container has no part.
  QORISpecObject_var AddFeatureInTool(const QORISpecObject_var& feature) override;
  QORISpecObject_var AddSolidInTool(const QORISpecObject_var& solid) override;
  QORISpecObject_var AddGeometricalElementInTool(const QORISpecObject_var& element) override;
  HRESULT AddFeatureToDestroyOnFailure(const QORISpecObject_var& feature) override;

 private:
  QORIPrtPart_var Part();
  /// The part's current tool, else its main tool, when it is a body without shape; else a new body.
  QORISpecObject_var ToolForSolid(QORIPrtPart& part);
  /// The part's body for external references, made, recorded and named "ExternalReferences" first when
  /// it has none.
  QORISpecObject_var BodyForExternalReferences(QORIPrtPart_var& part);
  /// The current geometrical set, else the first set of the part that is no external-references body,
  /// else a new one; with `volume`, only sets that may hold volumes.
  QORISpecObject_var ToolForElement(QORIPrtPart& part, bool volume);
  /// A new geometrical set after the part's main tool.
  QORISpecObject_var NewGeometricalSet(QORIPrtPart& part);
  /// In an ordered set, moves the element to the place of the part's current feature (or of its father).
  void PlaceAtCurrentFeature(QORIPrtPart& part, const QORISpecObject_var& tool, const QORISpecObject_var& element);
  /// Makes the feature a child of the tool, from its father when it has one; both notifiers hear of it.
  static void Aggregate(const QORISpecObject_var& feature, const QORISpecObject_var& tool);
};
