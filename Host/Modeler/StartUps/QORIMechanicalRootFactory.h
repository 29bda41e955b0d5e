#pragma once
// Makes the root features of a part document in its feature container: the part with its initial content,
// bodies and geometrical sets placed in or after a destination, and tool boxes. Asked of the container.

#include <cstdint>

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Part/QORIPrtPart.h"

/// The position that places a set after its destination rather than inside it.
inline constexpr std::uint32_t QORMfAfterDestination = 0xFFFFFFFF;

class QORIMechanicalRootFactory : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMechanicalRootFactory);

 public:
  /// The main body of the part, made current.
  virtual QORIMechanicalTool_var CreateMainTool(const QORUnicodeString& name) = 0;
  /// The part and its whole initial content; `productFlag` is handed to the product it heads.
  virtual QORIPrtPart_var CreatePart(const QORUnicodeString& name, bool productFlag) = 0;
  /// A body inside `destination` (appended for position 0, else after the child at `position`), made current.
  virtual QORISpecObject_var CreateToolInDestination(const QORUnicodeString& name,
                                                     const QORISpecObject_var& destination, std::uint32_t position) = 0;
  /// A body right after `destination` in its father, made current.
  virtual QORISpecObject_var CreateToolAfterDestination(const QORUnicodeString& name,
                                                        const QORISpecObject_var& destination) = 0;
  virtual QORISpecObject_var CreateGeometricalSetInDestination(const QORUnicodeString& name,
                                                               const QORISpecObject_var& destination,
                                                               std::uint32_t position) = 0;
  virtual QORISpecObject_var CreateGeometricalSetAfterDestination(const QORUnicodeString& name,
                                                                  const QORISpecObject_var& destination) = 0;
  /// A tool box under a part or another tool box.
  virtual HRESULT CreateToolBox(const QORUnicodeString& name, const QORISpecObject_var& father,
                                QORISpecObject_var& toolBox) = 0;
  /// A set inside `destination` at `position`, or after it for QORMfAfterDestination.
  virtual HRESULT CreateGeometricalSet(const QORUnicodeString& name, const QORISpecObject_var& destination,
                                       QORISpecObject_var& set, std::uint32_t position) = 0;
  virtual HRESULT CreateOrderedGeometricalSet(const QORUnicodeString& name, const QORISpecObject_var& destination,
                                              QORISpecObject_var& set, std::uint32_t position) = 0;
};
using QORIMechanicalRootFactory_var = QORHandle<QORIMechanicalRootFactory>;

/// Bodies made without changing the part's current feature.
class QORIMechanicalRootFactoryPriv : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMechanicalRootFactoryPriv);

 public:
  /// A hybrid body when `hybrid`, else a body, inside `destination`.
  virtual HRESULT CreateBodyInDestination(const QORUnicodeString& name, const QORISpecObject_var& destination,
                                          std::uint32_t position, bool hybrid, QORISpecObject_var& body) = 0;
  virtual HRESULT CreateBodyAfterDestination(const QORUnicodeString& name, const QORISpecObject_var& destination,
                                             bool hybrid, QORISpecObject_var& body) = 0;
};
using QORIMechanicalRootFactoryPriv_var = QORHandle<QORIMechanicalRootFactoryPriv>;
