#pragma once
// The three kinds of propagation features of the modeler, each a data extension of its own late type. The
// plain kind gives the initial cells as they are, the adjacent kind the cells the body reports around them,
// the tangency kind their tangency closure.

#include "Kivaform/MF0GEOM/QORMfPropagationAdapter.h"

class QORMfPropagation : public QORMfPropagationAdapter {
  QOR_CLASS(QORMfPropagation);
};

class QORMfAdjacentPropagation : public QORMfPropagation {
  QOR_CLASS(QORMfAdjacentPropagation);

 public:
  void Resolve(QORBrpScope* scope, QORListValQORBaseUnknown_var& cells, QORMfResolution resolution) override;
  QORUnicodeString GetJournalingName() override;
};

class QORMfTangencyPropagation : public QORMfPropagation {
  QOR_CLASS(QORMfTangencyPropagation);

 public:
  void Resolve(QORBrpScope* scope, QORListValQORBaseUnknown_var& cells, QORMfResolution resolution) override;
  QORUnicodeString GetJournalingName() override;
};
