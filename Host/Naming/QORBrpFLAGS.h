#pragma once
// The naming graph's switches, each read once a process from the environment variable of its name.

class QORBrpFLAGS {
 public:
  QORBrpFLAGS() = delete;

  /// Non-zero: the look-up tables of a scope are emptied before each cell a topological-group operator
  /// decodes, so that every decoding starts from the scope's nodes. The variable's text read as a decimal
  /// integer; 0 when it is not defined.
  static int GN_EMPTY_HTAB_LOCATE();
  /// Non-zero: the long walks of the naming operators are timed under monitoring points. Read as above.
  static int GN_DBG_ACTIVE_PCS();
  /// Non-zero: a scope made as the copy of another result takes that result's scope as its parent, as the
  /// graph's own stores take their operands' scopes. On unless the variable reads 0.
  static int GN_SCOPES_PARENTS();
  /// Non-zero: the dumps of selectors and locations build no naming references, which can be long to make.
  /// On when the variable is defined, whatever it reads.
  static int GN_DBG_ACHTUNG_GROSSE_LOCATION();
  /// Non-zero: bridges answer from the source-target pairs they keep, and those pairs must be forgotten when
  /// the features they were kept for change; zero: a bridge answers no kept pair, so every search is made
  /// afresh. On unless the variable GN_BUFFERISATION_BUCKET reads 0.
  static int GetBufferisationBucketActive();
};
