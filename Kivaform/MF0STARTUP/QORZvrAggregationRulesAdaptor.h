#pragma once
// The base of the aggregation rules that a father answers before a child is aggregated under it, moved
// under it or left under it. It gives the list forms, the refusal messages, the delegation to the child's
// own rules and the global disable switch; the rules of bodies and sets (`ToolAggregation` and the move
// check) live here too so that any derived class can serve them. Operations it has no rule for answer
// E_NOTIMPL.

#include "Host/Modeler/Structure/QORIZviAggregationRules.h"

class QORZvrAggregationCharacteristics;

class QORZvrAggregationRulesAdaptor : public QORIZviAggregationRules {
 public:
  ~QORZvrAggregationRulesAdaptor() override = default;

  HRESULT IsAggregationValid(QORBaseUnknown_var child, QORListValQORUnicodeString* messages) override;
  HRESULT CanAggregate(const QORListValQORBaseUnknown_var& children, unsigned char check) override;
  HRESULT CanAggregate(const QORBaseUnknown_var& child, unsigned char check) override;
  HRESULT CanMoveAndAggregate(const QORListValQORBaseUnknown_var& children, unsigned char check) override;
  HRESULT CanMoveAndAggregate(const QORBaseUnknown_var& child, unsigned char check) override;
  HRESULT CanBeAggregatedUnder(const QORBaseUnknown_var& father, unsigned char& ok,
                               QORListValQORUnicodeString* messages) override;
  HRESULT IsAggregationValidWithRules(QORBaseUnknown_var child, QORListValQORUnicodeString* messages,
                                      CheckedRules rules) override;

  /// The catalog of the refusal messages.
  static constexpr const char* MessageCatalog = "QORZvrModelCheck";

  /// Appends the message of `key`, whose two parameters name the objects (empty for a null object or one
  /// without alias).
  static void AddMessage(const char* key, const QORBaseUnknown_var& first, const QORBaseUnknown_var& second,
                         QORListValQORUnicodeString& messages);

 protected:
  /// True while "QORZvrAggregationRulesDisable" is defined: every rule then accepts.
  static bool RulesDisabled();

  /// Asks the child's own rules whether it accepts the father: S_OK when they accept, S_FALSE when they
  /// refuse (their messages appended), E_FAIL when there is no one to ask. `ok` is preset by the caller.
  HRESULT IsThereADelegationToAppli(const QORBaseUnknown_var& child, const QORBaseUnknown_var& father,
                                    unsigned char& ok, QORListValQORUnicodeString* messages);

  /// The rules of bodies and sets for a child, or for all current components with a null child:
  /// `validity` 1 examines a child as it stands, 0 whether it may come.
  HRESULT ToolAggregation(const QORBaseUnknown_var& child, unsigned char check, unsigned char validity,
                          QORListValQORUnicodeString* messages);
  /// Whether the child may be moved from its current father under this body or set.
  HRESULT CanMoveAndAggregateUnderTool(const QORBaseUnknown_var& child, unsigned char check);

 private:
  /// The father on which the rules sit.
  QORBaseUnknown_var Father() const { return QORBaseUnknown_var(Identity()); }
};
