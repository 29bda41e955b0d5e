#pragma once
// The graphic-property data of a procedural report: the base by which a feature carries the graphic
// properties of its operands' nodes over to the nodes of its result. The report calls TransferGPs for each
// new node that descends from an operand's node.

class QORBrpObject;
class QORBrpScope;

class QORGPReportData {
 public:
  virtual ~QORGPReportData() = default;
  /// Carries what `father` holds over to `son`, made in `scope`.
  virtual void TransferGPs(QORBrpObject* father, QORBrpObject* son, QORBrpScope* scope) = 0;
  /// 1 when the data has anything to carry.
  virtual int IsValuated() const = 0;
};
