/*
 * Decides whether a text is an e-mail address under one of two fixed PCRE2 patterns. Each public
 * function compiles its pattern on its first call, keeps the result in a function-local static for
 * the rest of the run and hands it to one shared matcher. A pattern that failed to compile is
 * logged once and then matches nothing.
 */
#include "account/EmailPatterns.h"

// PCRE2 requires the code unit width before its header is included; 8 selects the functions that
// read plain char text.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <memory>

#include "engine/Log.h"

namespace {

constexpr const char* kPagePattern =
    R"(^([a-zA-Z0-9_\-\.]+)@((\[[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\.)|(([a-zA-Z0-9\-]+\.)+))([a-zA-Z]{2,4}|[0-9]{1,3})(\]?)$)";
constexpr const char* kValidationPattern =
    R"(\A(?:[a-z0-9!#$%&'*+/=?^_`{|}~-]+(?:\.[a-z0-9!#$%&'*+/=?^_`{|}~-]+)*@(?:[a-z0-9](?:[a-z0-9-]*[a-z0-9])?\.)+[a-z0-9](?:[a-z0-9-]*[a-z0-9])?)\Z)";

struct CodeFree {
    void operator()(pcre2_code* code) const { pcre2_code_free(code); }
};
using Code = std::unique_ptr<pcre2_code, CodeFree>;

Code Compile(const char* pattern, uint32_t options) {
    int error = 0;
    PCRE2_SIZE offset = 0;
    Code code(pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern), PCRE2_ZERO_TERMINATED, options,
                            &error, &offset, nullptr));
    if (!code) engine::log::Error("account: an e-mail pattern does not compile");
    return code;
}

bool Match(const Code& code, std::string_view text) {
    if (!code) return false;
    std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> data(
        pcre2_match_data_create_from_pattern(code.get(), nullptr), &pcre2_match_data_free);
    // The patterns are anchored at both ends; a text that makes the matcher
    // give up (its backtracking limit) counts as no address.
    int rc = pcre2_match(code.get(), reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), 0, 0,
                         data.get(), nullptr);
    // PCRE2 reports no match and its errors alike as negative numbers, so both read as false.
    return rc >= 0;
}

}  // namespace

namespace EmailPatterns {

bool MatchesPagePattern(std::string_view text) {
    static const Code code = Compile(kPagePattern, 0);
    return Match(code, text);
}

bool MatchesValidationPattern(std::string_view text) {
    static const Code code = Compile(kValidationPattern, PCRE2_CASELESS);
    return Match(code, text);
}

}  // namespace EmailPatterns
