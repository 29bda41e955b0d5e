// The connexity error reads the message of its own kind of loss: gone, in separate chains, or not to be told
// apart from another element; an error thrown again reads as it did.

#include <gtest/gtest.h>

#include <string>

#include "Host/Naming/QORReportConnexityError.h"

namespace {
// Makes connexity errors directly, through Raise and through Rethrow_ConnexityError, and compares
// their texts with the exact sentences expected. Text turns the messages into plain strings, so
// that they compare with literals and print readably on a mismatch. A key picks the kind of loss,
// and the parameter names the element in the diagnostic. A raised error is kept under an id, which
// the first handler has to read so that the next block can ask for the same error again.
std::string Text(const QORUnicodeString& text) { return text.ConvertToChar(); }
}  // namespace

TEST(ConnexityError, EachKindOfLossReadsItsOwnMessage) {
  struct Case {
    const char* key;
    const char* request;
    const char* diagnostic;
  };
  const Case cases[] = {
      {QORReportConnexityError::kGone, "A referenced element cannot be found any more.",
       "The element Face:7 is no longer in the result it was selected on."},
      {QORReportConnexityError::kSeparateChains, "An edge is no longer in one piece.",
       "The edges defined by their features make several separate chains."},
      {QORReportConnexityError::kCannotBeToldApart, "A referenced element cannot be told apart from another.",
       "The element Face:7 is no longer the only element of the result that its reference describes."},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.key);
    // Each kind gets the same parameter, but the text for separate chains has no place for it, so
    // its expected diagnostic lacks Face:7.
    QORReportConnexityError error(each.key, QORUnicodeString("Face:7"));
    EXPECT_EQ(Text(error.GetNLSRequest()), each.request);
    EXPECT_EQ(Text(error.GetNLSDiagnostic()), each.diagnostic);
    EXPECT_FALSE(Text(error.GetNLSAdvice()).empty()) << "each says what the user may do";
  }
  // Without parameters the plain messages stand, each of its own key.
  EXPECT_EQ(Text(QORReportConnexityError("ERR_1002").GetNLSRequest()), "An edge cannot be found any more.");
  EXPECT_EQ(Text(QORReportConnexityError("ERR_1003").GetNLSRequest()), "An edge definition is not coherent.");
}

TEST(ConnexityError, ARaisedLossReadsItsKindAndSoDoesItsRethrow) {
  // Stays 0 if nothing is raised; the rethrow throws nothing for 0, so the next block would then
  // report a failure.
  std::uint32_t id = 0;
  try {
    QORReportConnexityError::Raise(QORReportConnexityError::kCannotBeToldApart, QORUnicodeString("Edge:3"), __FILE__,
                                   __LINE__);
  } catch (const QORThrown& thrown) {
    ASSERT_TRUE(thrown->IsAKindOf("QORReportConnexityError"));
    EXPECT_EQ(Text(thrown->GetNLSRequest()), "A referenced element cannot be told apart from another.");
    // The cast rests on the IsAKindOf assertion above, which leaves the test for an error of
    // another class.
    id = static_cast<QORReportConnexityError*>(thrown.Error().Get())->GetConnexityId();
    thrown.Flush();
  }
  try {
    QORReportConnexityError::Rethrow_ConnexityError(id);
    ADD_FAILURE() << "the kept error is thrown again";
  } catch (const QORThrown& thrown) {
    EXPECT_EQ(Text(thrown->GetNLSRequest()), "A referenced element cannot be told apart from another.");
    thrown.Flush();
  }
  try {
    QORReportConnexityError::Raise(QORUnicodeString("Edge:3"), __FILE__, __LINE__);
  } catch (const QORThrown& thrown) {
    EXPECT_EQ(Text(thrown->GetNLSRequest()), "A referenced element cannot be found any more.")
        << "a loss of no other kind is a gone element";
    thrown.Flush();
  }
}
