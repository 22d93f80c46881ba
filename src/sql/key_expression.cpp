#include "sql/key_expression.h"

#include "sql/column_types.h"
#include "sql/sql_text.h"

namespace sql {

namespace {

// Field names are converted to UTF-8 like the expression, so letters beyond ASCII belong to names too.
bool NameStart(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || byte == '_' || byte >= 0x80;
}

bool NameChar(char c) {
    return NameStart(c) || (c >= '0' && c <= '9');
}

std::string Upper(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

// expression := term { "+" term };  term := FIELD | UPPER "(" expression ")" | "(" expression ")"
class Translator {
  public:
    Translator(std::string_view text, const std::vector<Column>& tableColumns) : source(text), columns(tableColumns) {}

    KeyExpression Run() {
        KeyExpression result = Expression();
        SkipBlanks();
        if (result.problem.empty() && at < source.size()) result = Failure(UnexpectedHere());
        return result;
    }

  private:
    static KeyExpression Failure(std::string why) { return {{}, false, std::move(why)}; }

    void SkipBlanks() {
        while (at < source.size() &&
               (source[at] == ' ' || source[at] == '\t' || source[at] == '\r' || source[at] == '\n'))
            ++at;
    }

    bool Take(char c) {
        SkipBlanks();
        if (at < source.size() && source[at] == c) {
            ++at;
            return true;
        }
        return false;
    }

    std::string UnexpectedHere() const {
        if (at >= source.size()) return "it ends too early";
        return "'" + std::string(1, source[at]) + "' is not translated";
    }

    KeyExpression Expression() {
        KeyExpression left = Term();
        while (left.problem.empty() && Take('+')) {
            KeyExpression right = Term();
            if (!right.problem.empty()) return right;
            if (!left.isText || !right.isText) return Failure("'+' of values that are not all text is not translated");
            left.sql += " || " + right.sql;
        }
        return left;
    }

    KeyExpression Term() {
        SkipBlanks();
        if (Take('(')) {
            KeyExpression inner = Expression();
            if (!inner.problem.empty()) return inner;
            if (!Take(')')) return Failure(UnexpectedHere());
            inner.sql = "(" + inner.sql + ")";
            return inner;
        }
        if (at >= source.size() || !NameStart(source[at])) return Failure(UnexpectedHere());
        const std::size_t start = at;
        while (at < source.size() && NameChar(source[at])) ++at;
        const std::string_view name = source.substr(start, at - start);
        SkipBlanks();
        if (at < source.size() && source[at] == '(') return Function(name);
        const Column* column = FindColumn(columns, name);
        if (!column) return Failure("'" + std::string(name) + "' is not a field of the table");
        return {QuoteIdentifier(column->name), HoldsText(*column->field), {}};
    }

    KeyExpression Function(std::string_view name) {
        if (Upper(name) != "UPPER") return Failure("the function " + Upper(name) + "() is not translated");
        Take('(');
        KeyExpression inner = Expression();
        if (!inner.problem.empty()) return inner;
        if (!Take(')')) return Failure(UnexpectedHere());
        if (!inner.isText) return Failure("UPPER() of a value that is not text is not translated");
        inner.sql = "upper(" + inner.sql + ")";
        return inner;
    }

    std::string_view source;
    const std::vector<Column>& columns;
    std::size_t at = 0;
};

}  // namespace

KeyExpression TranslateKeyExpression(std::string_view expression, const std::vector<Column>& columns) {
    return Translator(expression, columns).Run();
}

}  // namespace sql
