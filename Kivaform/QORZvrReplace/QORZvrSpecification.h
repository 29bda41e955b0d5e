#pragma once
// The generic edit specification of one feature: its inputs, made once by the factory, and its literals,
// collected from what the feature publishes on first demand and kept.

#include <memory>

#include "Host/Knowledge/QORIKnqParmFactory.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Kivaform/QORZvrReplace/QORIZviGenericEdit.h"
#include "Kivaform/QORZvrReplace/QORZvrLeakTracked.h"

class QORZvrSpecification : public QORZvrLeakTracked<QORZvrSpecification, QORIZviSpecification> {
  QOR_CLASS(QORZvrSpecification);

 public:
  QORZvrSpecification();
  explicit QORZvrSpecification(const QORBaseUnknown_var& associated);
  QORZvrSpecification(const QORZvrSpecification&) = delete;
  QORZvrSpecification& operator=(const QORZvrSpecification&) = delete;
  /// Resets every input, so that each releases its replace object.
  ~QORZvrSpecification() override;

  HRESULT GetAssociatedObject(QORBaseUnknown_var& object) override;
  HRESULT GetIdentifier(QORUnicodeString& identifier) override;
  HRESULT GetListOfInputs(QORListValQORBaseUnknown_var& inputs) override;
  HRESULT GetInput(const QORUnicodeString& identifier, QORIZviInput_var& input) override;
  HRESULT SetListOfInputs(const QORListValQORBaseUnknown_var& inputs) override;
  bool HasNoInput() override;
  HRESULT GetListOfLiterals(QORListValQORBaseUnknown_var& literals) override;
  HRESULT Clean() override;

  /// The parameter factory of the associated feature's container; E_FAIL when there is none.
  HRESULT InitLiteralFactory();

 private:
  /// Fills the literals list with the parameters that `publisher` publishes; E_FAIL without factory.
  HRESULT CollectLiterals(const QORBaseUnknown_var& publisher);
  /// Cleans the colour and attribute features of the feature when its product input link is broken.
  HRESULT CleanBrokenProductInput(const QORIZviInput_var& input);

  QORIKnqParmFactory_var literalFactory_;
  std::unique_ptr<QORListValQORBaseUnknown_var> inputs_;
  std::unique_ptr<QORListValQORBaseUnknown_var> literals_;
  QORBaseUnknown_var associated_;
};
using QORZvrSpecification_var = QORHandle<QORZvrSpecification>;
