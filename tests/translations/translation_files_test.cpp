// Every translation file is complete for the sources as they are: lupdate, run over the translated folders
// into a copy of the file, finds no text that is new, unfinished or gone, and every translation keeps its
// source's placeholders (%1 ...), line ends and keyboard accelerator.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "program_run.h"

namespace {

using testsupport::RunProgram;

struct Message {
    QString context;
    QString source;
    QString translation;
    QString type;  // "unfinished", "vanished", "obsolete", or empty when done
};

// The text of the element just opened; lupdate writes a character that XML cannot hold, such as a carriage
// return, as <byte value="xd"/>.
QString ReadText(QXmlStreamReader& xml) {
    QString text;
    for (int depth = 1; depth > 0 && !xml.atEnd();) {
        xml.readNext();
        if (xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isStartElement()) {
            ++depth;
            if (xml.name() == QStringLiteral("byte"))
                text += QChar(xml.attributes().value(QStringLiteral("value")).toString().mid(1).toUShort(nullptr, 16));
        } else if (xml.isEndElement()) {
            --depth;
        }
    }
    return text;
}

QList<Message> ReadMessages(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QXmlStreamReader xml(&file);
    QList<Message> messages;
    QString context;
    Message message;
    while (xml.readNext() != QXmlStreamReader::EndDocument && !xml.hasError()) {
        if (!xml.isStartElement()) continue;
        const auto name = xml.name();
        if (name == u"name") {
            context = xml.readElementText();
        } else if (name == u"message") {
            message = Message{context, {}, {}, {}};
        } else if (name == u"source") {
            message.source = ReadText(xml);
        } else if (name == u"translation") {
            message.type = xml.attributes().value(QStringLiteral("type")).toString();
            message.translation = ReadText(xml);
            messages.append(message);
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

QString Describe(const Message& message) {
    return message.context + QStringLiteral(": \"") + message.source + u'"';
}

QSet<QString> Placeholders(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("%\\d+"));
    QSet<QString> found;
    for (auto match = placeholder.globalMatch(text); match.hasNext();) found.insert(match.next().captured());
    return found;
}

// An ampersand before a letter marks the key; "&&" and "drag & drop" are plain ampersands.
bool HasAccelerator(QString text) {
    static const QRegularExpression accelerator(QStringLiteral("&\\w"), QRegularExpression::UseUnicodePropertiesOption);
    return text.remove(QStringLiteral("&&")).contains(accelerator);
}

// The translated source folders and the options the build's update_translations target uses.
QStringList LupdateArguments(const QString& tsFile) {
    QStringList arguments = QStringLiteral(QUARVEL_LUPDATE_OPTIONS).split(u'|', Qt::SkipEmptyParts);
    arguments += QStringLiteral(QUARVEL_TRANSLATED_FOLDERS).split(u'|', Qt::SkipEmptyParts);
    arguments << QStringLiteral("-ts") << tsFile;
    return arguments;
}

class TranslationFile : public testing::TestWithParam<QString> {};

TEST_P(TranslationFile, HoldsEveryTextOfTheSourcesFinished) {
    const QTemporaryDir work;
    const QString copy = work.filePath(QFileInfo(GetParam()).fileName());
    ASSERT_TRUE(QFile::copy(GetParam(), copy));
    const auto lupdate = RunProgram(QStringLiteral(QUARVEL_LUPDATE), LupdateArguments(copy));
    ASSERT_EQ(lupdate.status, 0) << lupdate.err.toStdString();

    const QList<Message> messages = ReadMessages(copy);
    EXPECT_FALSE(messages.isEmpty());
    for (const Message& message : messages)
        EXPECT_TRUE(message.type.isEmpty()) << Describe(message).toStdString() << " is " << message.type.toStdString();
}

TEST_P(TranslationFile, TranslationsKeepPlaceholdersLineEndsAndAccelerators) {
    for (const Message& message : ReadMessages(GetParam())) {
        SCOPED_TRACE(Describe(message).toStdString());
        EXPECT_EQ(Placeholders(message.translation), Placeholders(message.source));
        EXPECT_EQ(message.translation.endsWith(QStringLiteral("\r\n")),
                  message.source.endsWith(QStringLiteral("\r\n")));
        EXPECT_EQ(HasAccelerator(message.translation), HasAccelerator(message.source));
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationFile,
                         testing::ValuesIn(QStringLiteral(QUARVEL_TRANSLATIONS).split(u'|', Qt::SkipEmptyParts)),
                         [](const auto& testCase) { return QFileInfo(testCase.param).baseName().toStdString(); });

}  // namespace
