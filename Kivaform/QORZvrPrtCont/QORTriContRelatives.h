#pragma once
// Lets a container of a structure find its sibling containers through its document's table of triples.
//
// An extension of the containers that belong to such structures.

#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/QORZvrPrtCont/QORITriContRelatives.h"

class QORDocTriContTable;

class QORTriContRelatives : public QORITriContRelatives {
  QOR_CLASS(QORTriContRelatives);

 public:
  HRESULT Register() override;
  HRESULT GetRelatives(QORIContainer_var& specification, QORIContainer_var& geometry, QORIContainer_var& brep) override;
  HRESULT Unregister(int all) override;
  HRESULT Dump(int all) override;

 private:
  /// The table of the container's document; null when it has none.
  QORDocTriContTable* Table();
  static void DumpTriple(QORDocTriContTable& table, int number);
};
