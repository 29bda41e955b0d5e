#pragma once
// Makes the root features of a part document in its feature container: the part with its main body,
// optional geometrical sets, product, default-values bag and part properties; further bodies and
// geometrical sets inside or after a destination; tool boxes. Every feature is instantiated from a start-up
// of the container and aggregated through its father's children manager.
//
// An extension of the late type "QORFeatCont"; it holds no state.

#include "Host/Modeler/StartUps/QORIMechanicalRootFactory.h"
#include "Host/Runtime/QORMetaClass.h"

class QORMfRootFactory : public QORIMechanicalRootFactory, public QORIMechanicalRootFactoryPriv {
  QOR_CLASS(QORMfRootFactory);

 public:
  QORIMechanicalTool_var CreateMainTool(const QORUnicodeString& name) override;
  QORIPrtPart_var CreatePart(const QORUnicodeString& name, bool productFlag) override;
  QORISpecObject_var CreateToolInDestination(const QORUnicodeString& name, const QORISpecObject_var& destination,
                                             std::uint32_t position) override;
  QORISpecObject_var CreateToolAfterDestination(const QORUnicodeString& name,
                                                const QORISpecObject_var& destination) override;
  QORISpecObject_var CreateGeometricalSetInDestination(const QORUnicodeString& name,
                                                       const QORISpecObject_var& destination,
                                                       std::uint32_t position) override;
  QORISpecObject_var CreateGeometricalSetAfterDestination(const QORUnicodeString& name,
                                                          const QORISpecObject_var& destination) override;
  HRESULT CreateToolBox(const QORUnicodeString& name, const QORISpecObject_var& father,
                        QORISpecObject_var& toolBox) override;
  HRESULT CreateGeometricalSet(const QORUnicodeString& name, const QORISpecObject_var& destination,
                               QORISpecObject_var& set, std::uint32_t position) override;
  HRESULT CreateOrderedGeometricalSet(const QORUnicodeString& name, const QORISpecObject_var& destination,
                                      QORISpecObject_var& set, std::uint32_t position) override;

  HRESULT CreateBodyInDestination(const QORUnicodeString& name, const QORISpecObject_var& destination,
                                  std::uint32_t position, bool hybrid, QORISpecObject_var& body) override;
  HRESULT CreateBodyAfterDestination(const QORUnicodeString& name, const QORISpecObject_var& destination, bool hybrid,
                                     QORISpecObject_var& body) override;

 private:
  QORIContainer_var Container();
  QORISpecObject_var Part();
  /// A feature of the type (a start-up name, "WFSTool" or "OGS") made and aggregated inside the destination.
  QORISpecObject_var CreateInDestination(const char* type, const QORUnicodeString& name,
                                         const QORISpecObject_var& destination, std::uint32_t position);
  /// The same, placed right after the destination in its father.
  QORISpecObject_var CreateAfterDestination(const char* type, const QORUnicodeString& name,
                                            const QORISpecObject_var& destination);
  QORISpecObject_var CreateSet(const char* type, const QORUnicodeString& name, const QORISpecObject_var& destination,
                               std::uint32_t position);
  QORISpecObject_var CreateBody(const char* type, const QORUnicodeString& name, const QORISpecObject_var& destination,
                                std::uint32_t position, bool after);
  void MakeCurrent(const QORISpecObject_var& feature);

  void AddProduct(const QORISpecObject_var& part, const QORUnicodeString& name, bool productFlag);
  void AddDefaultValuesBag(const QORISpecObject_var& part);
  void AddPartProperties(const QORISpecObject_var& part);
  void InitAlgorithmConfigurations(const QORISpecObject_var& part);
  void ActivateTekaColors();
};
