#pragma once
// The visualizations of mechanical features: a geometric feature shows the kernel geometry it made, a
// tool (the part, a body, a set) shows the objects it shows in the current view.

#include "Host/Visualization/QORExtIVisu.h"

/// The visualization of a geometric feature (shape features, 3D geometrical elements): its node, with
/// below it the representation of each kernel geometry the feature holds, or else of the body of its
/// naming scope.
class QORMuiGeomVisuAbstract : public QORExtIVisu {
  QOR_CLASS(QORMuiGeomVisuAbstract);

 protected:
  QORRep_var BuildRep() override;
};

class QORMuiGeomVisu : public QORMuiGeomVisuAbstract {
  QOR_CLASS(QORMuiGeomVisu);
};

/// The visualization of a tool: its node, with below it the representations of the objects it shows in the
/// current view, in order. Those are the children that the tool's visualization extension lists, or else the
/// objects it shows around its own representation, or else its direct children.
class QORMuiToolVisu : public QORExtIVisu {
  QOR_CLASS(QORMuiToolVisu);

 protected:
  QORRep_var BuildRep() override;
};
