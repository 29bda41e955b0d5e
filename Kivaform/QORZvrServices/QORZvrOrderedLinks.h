#pragma once
// The ordered-link answers and reorderable-child answers that the modeler gives for feature types of
// other applications: constraints, patterns and mirrors, sheet-metal features. Each class is an
// extension of its late types that answers its interface itself and holds nothing.

#include "Host/Modeler/TreeEditing/QORIZviOrderedLink.h"
#include "Host/Modeler/TreeEditing/QORIZviReorderableChild.h"
#include "Host/Runtime/QORMetaClass.h"

/// A constraint's "blocs" are not ordered.
class QORCstOrderedLink : public QORIZviOrderedLink {
  QOR_CLASS(QORCstOrderedLink);

 public:
  int ReferencesSpecification(const char* attributeName) override;
};

/// The items of a solid pattern or mirror are not ordered; those of a surface one are.
class QORPrtOrderedLink : public QORIZviOrderedLink {
  QOR_CLASS(QORPrtOrderedLink);

 public:
  int ReferencesSpecification(const char* attributeName) override;
};

/// The base feature of a flange surface is not ordered.
class QORTwbOrderedLink : public QORIZviOrderedLink {
  QOR_CLASS(QORTwbOrderedLink);

 public:
  int ReferencesSpecification(const char* attributeName) override;
};

/// The mirrored object of a sheet-metal mirror is not ordered.
class QORTwbOrderedLink2 : public QORIZviOrderedLink {
  QOR_CLASS(QORTwbOrderedLink2);

 public:
  int ReferencesSpecification(const char* attributeName) override;
};

/// The two supports of a bend are not ordered.
class QORTwbOrderedLink3 : public QORIZviOrderedLink {
  QOR_CLASS(QORTwbOrderedLink3);

 public:
  int ReferencesSpecification(const char* attributeName) override;
};

/// The supports of a corner relief are not ordered.
class QORTwbOrderedLink4 : public QORIZviOrderedLink {
  QOR_CLASS(QORTwbOrderedLink4);

 public:
  int ReferencesSpecification(const char* attributeName) override;
};

/// Under a sheet-metal generative tool every child may be reordered but a sheet-metal root.
class QORZviReorderableChildTWBNewGenTool : public QORIZviReorderableChild {
  QOR_CLASS(QORZviReorderableChildTWBNewGenTool);

 public:
  HRESULT IsReorderableChild(const QORBaseUnknown_var& child, const QORBaseUnknown_var& context, int& reorderable,
                             QORUnicodeString& message) override;
};

/// Under a sheet-metal root every child may be reordered but a sheet-metal root.
class QORZviReorderableChildTWBNewRoot : public QORIZviReorderableChild {
  QOR_CLASS(QORZviReorderableChildTWBNewRoot);

 public:
  HRESULT IsReorderableChild(const QORBaseUnknown_var& child, const QORBaseUnknown_var& context, int& reorderable,
                             QORUnicodeString& message) override;
};
