#pragma once
// The replace-inverse answers: which elements point at a feature, and under which role, for the replace
// engine to re-point. Every feature answers both versions; a body or geometrical set adds the boolean
// operation that consumes it, and a shape feature (second version) the features that use its result.

#include "Host/Features/QORISpecAttribute.h"
#include "Kivaform/QORZvrReplace/QORIPartReplaceInverse.h"

namespace QORZvrReplaceLinks {
struct Pairs;
}

/// The first version: the feature modeler's inverse links of the feature, but for its solid's result plug.
class QOREPartReplaceInverse : public QORIPartReplaceInverse {
  QOR_CLASS(QOREPartReplaceInverse);

 public:
  HRESULT GetPointingElements(QORListValQORUnicodeString& roles, QORListValQORBaseUnknown_var& elements) override;
};

/// The second version: every inverse link of the feature, leaving out the links of features held by a copy
/// buffer and of a solid's own result plug.
class QOREPartReplaceInverse2 : public QORIPartReplaceInverse2 {
  QOR_CLASS(QOREPartReplaceInverse2);

 public:
  HRESULT GetPointingElements(QORListValQORUnicodeString& roles, QORListValQORBaseUnknown_var& elements) override;
};

/// A body or geometrical set: the generic pairs, then its boolean operation under "SecondOperand".
class QOREMechanicalToolReplaceInverse : public QOREPartReplaceInverse {
  QOR_CLASS(QOREMechanicalToolReplaceInverse);

 public:
  HRESULT GetPointingElements(QORListValQORUnicodeString& roles, QORListValQORBaseUnknown_var& elements) override;
};

class QOREMechanicalToolReplaceInverse2 : public QOREPartReplaceInverse2 {
  QOR_CLASS(QOREMechanicalToolReplaceInverse2);

 public:
  HRESULT GetPointingElements(QORListValQORUnicodeString& roles, QORListValQORBaseUnknown_var& elements) override;
};

/// A shape feature: the generic pairs, then the features that point at its out attributes, as far as its 3D
/// behaviour lets them be re-pointed to another feature.
class QOREShapeReplaceInverse2 : public QOREPartReplaceInverse2 {
  QOR_CLASS(QOREShapeReplaceInverse2);

 public:
  HRESULT GetPointingElements(QORListValQORUnicodeString& roles, QORListValQORBaseUnknown_var& elements) override;

 private:
  void CollectUsersOfOutput(QORISpecAttribute_var& output, QORZvrReplaceLinks::Pairs& users);
};
