#pragma once
// What features, parts, bodies, sets and mechanical elements publish to knowledge users: the features
// under them and the parameters they show. A feature publishes its children and what the publishers among
// them publish, and its literal parameters (its activity, its mode); a part, body or set its descendants
// (and, for a part, its materials and the parameters that the document's providers give); a mechanical
// element the components of its feature list.

#include "Host/Knowledge/QORKnqFeature.h"
#include "Host/Knowledge/QORKnqStoppingVisitor.h"

class QORMfOtherParmPublisherExt : public QORKnqFeature {
  QOR_CLASS(QORMfOtherParmPublisherExt);

 public:
  /// A feature joins the descendants, a parameter the published parameters; the instance is told of a
  /// parameter.
  void Append(const QORBaseUnknown_var& child) override;
  void RemoveChild(const QORBaseUnknown_var& child) override;
  /// With the favourite sketches of a shape feature unless the setting "PreviousIncremental" is set.
  void GetDirectChildren(const char* interfaceName, QORListValQORISpecObject_var& children) override;
  void GetAllChildren(const char* interfaceName, QORListValQORISpecObject_var& children) override;
  void VisitChildren(const QORIVisitor_var& visitor, int recursive) override;

 private:
  /// Appends the children that answer the interface, and what their publishers publish at every level.
  static void Publish(const QORListValQORISpecObject_var& candidates, const char* interfaceName,
                      QORListValQORISpecObject_var& children);
  QORListValQORISpecObject_var FavouriteSketches();
  /// Visits the children and their components through the walk's watch; false when a visit ended the walk.
  bool VisitOwnChildren(QORKnqStoppingVisitor& watch, int recursive);
  /// False for an imported feature and for a datum solid, which publish no literal parameters.
  bool HasLiterals();
  /// Makes the parameters of the literals that stand in for unvalued older attributes, then visits the
  /// literals once.
  void VisitLiterals(const QORIVisitor_var& visitor, int recursive);
};

class QORMfPartParmPublisherExt : public QORKnqFeature {
  QOR_CLASS(QORMfPartParmPublisherExt);

 public:
  void Append(const QORBaseUnknown_var& child) override;
  void RemoveChild(const QORBaseUnknown_var& child) override;
  void GetDirectChildren(const char* interfaceName, QORListValQORISpecObject_var& children) override;
  void GetAllChildren(const char* interfaceName, QORListValQORISpecObject_var& children) override;
  /// False for a part: its parameters are its features'.
  int AllowUserAppend() override;
  void VisitChildren(const QORIVisitor_var& visitor, int recursive) override;

 private:
  /// True for a part whose document denies the session the sight of its content.
  bool IsHidden();
  void AppendMaterials(const char* interfaceName, QORListValQORISpecObject_var& children);
  QORListValQORBaseUnknown_var ProvidedParameters(const char* interfaceName);
};

class QORZvrMechanicalElementParmPublisherExt : public QORKnqFeature {
  QOR_CLASS(QORZvrMechanicalElementParmPublisherExt);

 public:
  void VisitChildren(const QORIVisitor_var& visitor, int recursive) override;

 protected:
  /// The element's feature list.
  QORISpecAttrKey_var CompAttrKey() override;
};
