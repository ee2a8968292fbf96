// Feeds arbitrary bytes to the program as a web server's answer: first to OtevriUrl, which
// shows an error page or asks for credentials, then, when the address opened, to the reading of
// the price-list stream (the label alone or the whole list).
//
// The input: a status byte (an index into kStatuses), a byte of flags, a byte for the size of
// the pieces the body arrives in, then the body.
//   flags bits 0-1: the announced length: none, the body's, one byte less, more than a price list
//         bit 2:    the transfer breaks off after the body instead of ending
//         bit 3:    read the whole price list (otherwise the label alone)
//         bit 4:    a progress window, stopped by the user after (bits 5-7) + 1 reports
//         bit 5:    the user gives credentials once when asked
// Any exception other than HttpError, ArchiveError and OperationCancelled (each a refusal with
// a message), a crash, a leak or a sanitizer report is a fault; so is a message that is no valid
// UTF-8 or an error page shown in pieces larger than kErrorPieceBytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "app/persistent_classes.h"
#include "catalogue/web_price_list.h"
#include "catalogue/web_stream.h"
#include "fuzz_support.h"

using namespace belvo;
using belvo::fuzz::Fault;
using belvo::fuzz::FuzzUi;

namespace {

constexpr const char* kTarget = "fuzz_web_answer";
constexpr int kStatuses[] = {200, 200, 203, 204, 301, 400, 401, 403, 404, 407, 500, 503, 599, 600, 100, 0};
constexpr const char* kAddress = "www.example.cz/belvo/Karno-CZ-Kč.dat";

struct WebAnswer {
    int status = 200;
    std::optional<std::uint64_t> announced;
    bool breaksOff = false;
    std::size_t piece = 1;
    std::string body;
};

class FuzzResponse : public HttpResponse {
public:
    FuzzResponse(const WebAnswer& answer, int status, std::uint64_t maxBodyBytes)
        : m_answer(answer), m_status(status), m_max(maxBodyBytes)
    {
    }
    int StatusCode() const override { return m_status; }
    std::optional<std::uint64_t> ContentLength() const override { return m_answer.announced; }
    std::size_t Read(char* buffer, std::size_t size) override
    {
        if (m_pos == m_answer.body.size()) {
            if (m_answer.breaksOff) throw HttpError(HttpError::Stage::Body, "the transfer broke off");
            return 0;
        }
        const std::size_t got = std::min({size, m_answer.piece, m_answer.body.size() - m_pos});
        if (m_pos + got > m_max) throw HttpError(HttpError::Stage::Body, "the body is too long");
        std::memcpy(buffer, m_answer.body.data() + m_pos, got);
        m_pos += got;
        return got;
    }

private:
    const WebAnswer& m_answer;
    int m_status;
    std::uint64_t m_max;
    std::size_t m_pos = 0;
};

// Answers with the fuzzed answer; a request with credentials gets the same body with 200.
class FuzzClient : public HttpClient {
public:
    explicit FuzzClient(const WebAnswer& answer) : m_answer(answer) {}
    std::unique_ptr<HttpResponse> Get(const HttpRequest& request) override
    {
        if (++m_requests > 4) Fault(kTarget, "the address is requested again and again");
        const bool withCredentials = request.serverCredentials || request.proxyCredentials;
        return std::make_unique<FuzzResponse>(m_answer, withCredentials ? 200 : m_answer.status, request.maxBodyBytes);
    }

private:
    const WebAnswer& m_answer;
    int m_requests = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3) return 0;
    WebAnswer answer;
    answer.status = kStatuses[data[0] % std::size(kStatuses)];
    const std::uint8_t flags = data[1];
    answer.piece = data[2] == 0 ? 16 * 1024 : data[2];
    answer.body.assign(reinterpret_cast<const char*>(data + 3), size - 3);
    switch (flags & 3u) {
        case 0: break;
        case 1: answer.announced = answer.body.size(); break;
        case 2: answer.announced = answer.body.empty() ? 0 : answer.body.size() - 1; break;
        case 3: answer.announced = kMaxWebPriceListBytes + 1; break;
    }
    answer.breaksOff = (flags & 4u) != 0;

    FuzzUi ui;
    ui.credentialsGiven = (flags & 32u) != 0 ? 1 : 0;
    FuzzClient client(answer);
    std::unique_ptr<HttpResponse> response = OtevriUrl(client, ui, kAddress);
    for (const FuzzUi::Shown& shown : ui.messages)
        if (shown.caption == "error" && (shown.text.empty() || shown.text.size() > kErrorPieceBytes))
            Fault(kTarget, "an error page piece of " + std::to_string(shown.text.size()) + " bytes");
    if (!response) return 0;

    FuzzUi progress;
    if ((flags & 16u) != 0) progress.stopAtReport = ((flags >> 5) & 7u) + 1;
    try {
        if ((flags & 8u) != 0) {
            PriceList priceList;
            ReadPriceListFromWeb(*response, kAddress, PersistentClasses(), priceList,
                                 (flags & 16u) != 0 ? &progress : nullptr);
        } else {
            const std::string label = ReadLabelFromWeb(*response, kAddress, PersistentClasses());
            if (!IsValidUtf8(label)) Fault(kTarget, "the label is no valid UTF-8");
        }
    } catch (const HttpError&) {
    } catch (const ArchiveError&) {
    } catch (const OperationCancelled&) {
    }
    return 0;
}
