// The named traces: switches, the list of names, and the hand-over of messages to the event-trace component.

#include <gtest/gtest.h>

#include "Support/QORTestOwnProcess.h"

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "Host/Runtime/QOREnvironment.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/Diagnostics/QORIZviModelEventsTrace.h"
#include "Kivaform/Diagnostics/ZvrTraceObject.h"

namespace {

// One call of TraceMessage as the recorder saw it. The trace name is copied in, because the
// recorder is gone by the time the test looks.
struct Message {
  std::string name;
  std::string text;
  int indentationChange = 0;
};

// Global because the trace code makes and releases the recorders itself, so a test has no object
// to ask. No test resets these three; the exact counts expected rely on QOR_TEST_IN_OWN_PROCESS at
// the start of each test.
std::vector<Message> messages;
int made = 0;
// Recorders made and not yet destroyed; 0 after a message shows that no reference was left behind.
int alive = 0;

/// Stands for the event-trace component of another library: it formats each message and keeps it.
class RecordingEventsTrace : public QORIZviModelEventsTrace {
  QOR_CLASS(RecordingEventsTrace);

 public:
  RecordingEventsTrace() {
    ++made;
    ++alive;
  }
  ~RecordingEventsTrace() override { --alive; }
  HRESULT SetTraceName(const char* name) override {
    name_ = name;
    return S_OK;
  }
  // The result 7 differs from S_OK and from the 0 of a silent trace, so a test that gets 7 knows
  // that the answer came from this component.
  HRESULT TraceMessage(const void* format, va_list arguments, int indentationChange) override {
    char text[256];
    // Writes at most 255 characters and a closing null; a longer message is cut, not written past
    // the buffer.
    std::vsnprintf(text, sizeof text, static_cast<const char*>(format), arguments);
    messages.push_back({name_, text, indentationChange});
    return 7;
  }

 private:
  std::string name_;
};

// The component is found by this name, not by its C++ class name.
QORMetaClass recordingMeta{"QOREZvrModelEventsTrace"};

/// Makes the component available by name while it lives.
QORRegistration RegisterComponent() {
  // The caller has to keep the result in a named variable; a dropped temporary would end the
  // registration at once.
  return QORRegistrar<RecordingEventsTrace>(recordingMeta).Creatable().Answers<QORIZviModelEventsTrace>();
}

}  // namespace

const QORMetaClass* RecordingEventsTrace::MetaObject() { return &recordingMeta; }

TEST(NamedTraces, WithoutVariablesNothingIsActiveAndTheListIsRead) {
  QOR_TEST_IN_OWN_PROCESS();
  // Registered although nothing should be printed, so that made staying 0 means no component was
  // asked for, not that none could be found.
  const QORRegistration component = RegisterComponent();
  EXPECT_EQ(ZvrTraceObject::Trace("TRACES_ZVR_UPDATE", "x %d", 1), 0);
  EXPECT_EQ(made, 0);

  const QORListValQORUnicodeString names = ZvrTraceObject::GetListTraces();
  ASSERT_EQ(names.Size(), 18);
  // Indexes count from 1, so names[18] is the last of 18 entries.
  EXPECT_EQ(names[1], QORUnicodeString("TRACES_ZVR_VIEWMODELCONSTRUCTION"));
  EXPECT_EQ(names[3], QORUnicodeString("TRACES_ZVR_SGCONSCTRUCTION"));
  EXPECT_EQ(names[17], QORUnicodeString("TRACES_ZVR_UPDATE"));
  EXPECT_EQ(names[18], QORUnicodeString("TRACES_ZVR_OXQs"));
  EXPECT_EQ(ZvrTraceObject::IsActiveTrace("TRACES_ZVR_UPDATE"), E_FAIL);
}

TEST(NamedTraces, AVariableSwitchesItsTraceOnAtTheFirstMessage) {
  QOR_TEST_IN_OWN_PROCESS();
  QORSetEnv("TRACES_ZVR_UPDATE", "1");
  const QORRegistration component = RegisterComponent();
  // Asking for the state does not read the environment; only the message below does, and after it
  // the same question gives S_OK.
  EXPECT_EQ(ZvrTraceObject::IsActiveTrace("TRACES_ZVR_UPDATE"), E_FAIL) << "the environment is read on first use";

  // The component's own result is handed back to the caller, and entering raises the indentation
  // by one, which TraceMeOut takes back.
  EXPECT_EQ(ZvrTraceObject::TraceMeIn("TRACES_ZVR_UPDATE", "enter %s", "Pad.1"), 7);
  EXPECT_EQ(ZvrTraceObject::IsActiveTrace("TRACES_ZVR_UPDATE"), S_OK);
  EXPECT_EQ(ZvrTraceObject::Trace("TRACES_ZVR_UPDATE", "%d faces, %g mm", 6, 2.5), 7);
  EXPECT_EQ(ZvrTraceObject::TraceMeOut("TRACES_ZVR_UPDATE", "leave"), 7);
  EXPECT_EQ(ZvrTraceObject::Trace("TRACES_ZVR_IMPORT", "not active"), 0);

  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[0].name, "TRACES_ZVR_UPDATE");
  EXPECT_EQ(messages[0].text, "enter Pad.1");
  EXPECT_EQ(messages[0].indentationChange, +1);
  EXPECT_EQ(messages[1].text, "6 faces, 2.5 mm");
  EXPECT_EQ(messages[1].indentationChange, 0);
  EXPECT_EQ(messages[2].indentationChange, -1);
  EXPECT_EQ(made, 3) << "a component per message";
  EXPECT_EQ(alive, 0) << "each released after its message";
}

TEST(NamedTraces, InvokeHandsOutABoundComponentOnlyForActiveTraces) {
  QOR_TEST_IN_OWN_PROCESS();
  QORSetEnv("TRACES_ZVR_VISUTREE", "");
  const QORRegistration component = RegisterComponent();
  // Starts as a non-null dummy address, never followed, to show that Invoke clears the pointer
  // when it fails.
  QORIZviModelEventsTrace* printer = reinterpret_cast<QORIZviModelEventsTrace*>(&made);
  EXPECT_EQ(ZvrTraceObject::Invoke("TRACES_ZVR_UPDATE", printer), E_FAIL);
  EXPECT_EQ(printer, nullptr);

  ASSERT_EQ(ZvrTraceObject::Invoke("TRACES_ZVR_VISUTREE", printer), S_OK) << "a set variable counts, even empty";
  ASSERT_NE(printer, nullptr);
  EXPECT_EQ(alive, 1);
  // Invoke hands its reference to the caller, who must release it; here it is the last one, so
  // alive drops from 1 to 0.
  printer->Release();
  EXPECT_EQ(alive, 0);
}

TEST(NamedTraces, EnablingAndDisablingNeedNoVariable) {
  QOR_TEST_IN_OWN_PROCESS();
  const QORRegistration component = RegisterComponent();
  EXPECT_EQ(ZvrTraceObject::EnableTrace("MY_OWN_TRACE"), S_OK);
  EXPECT_EQ(ZvrTraceObject::IsActiveTrace("MY_OWN_TRACE"), S_OK) << "a name outside the list is active all the same";
  EXPECT_EQ(ZvrTraceObject::Trace("MY_OWN_TRACE", "hello"), 7);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].name, "MY_OWN_TRACE");

  EXPECT_EQ(ZvrTraceObject::DisableTrace("MY_OWN_TRACE"), S_OK);
  // Disabling a name that is not active counts as success.
  EXPECT_EQ(ZvrTraceObject::DisableTrace("NEVER_ENABLED"), S_OK);
  EXPECT_EQ(ZvrTraceObject::Trace("MY_OWN_TRACE", "gone"), 0);
  EXPECT_EQ(made, 1);

  ZvrTraceObject::EnableTrace("TRACES_ZVR_AGGRULES");
  EXPECT_EQ(ZvrTraceObject::Trace("TRACES_ZVR_AGGRULES", "back"), 7) << "enabling again reopens the traces";
}

TEST(NamedTraces, AMissingComponentSilencesEveryLaterMessage) {
  QOR_TEST_IN_OWN_PROCESS();
  QORSetEnv("TRACES_ZVR_MODELEVENTS", "yes");
  // This message must come before the registration: its failed creation is remembered, and the
  // component registered afterwards is not used.
  EXPECT_EQ(ZvrTraceObject::Trace("TRACES_ZVR_MODELEVENTS", "nobody prints this"), 0);

  const QORRegistration component = RegisterComponent();
  EXPECT_EQ(ZvrTraceObject::Trace("TRACES_ZVR_MODELEVENTS", "still nobody"), 0) << "the creation is not tried again";
  EXPECT_EQ(made, 0);
}

TEST(NamedTraces, InitAgainAppendsTheNamesAgain) {
  QOR_TEST_IN_OWN_PROCESS();
  ZvrTraceObject::Init();
  ZvrTraceObject::Init();
  // Init does not look for names already present, so two calls give 2 x 18 = 36 entries.
  EXPECT_EQ(ZvrTraceObject::GetListTraces().Size(), 36);
}
