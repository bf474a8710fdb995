#include "plateforme/profil.h"
#include "plateforme/fichiers.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringConverter>
#include <QStringList>
#include <algorithm>
#include <optional>

namespace plateforme {

namespace {

// The text of the file's bytes: UTF-8 as the program writes it, UTF-16 as an editor may save it
// (with its byte-order mark), else the ANSI code page read as Latin-1.
QString Decoder(const QByteArray& octets)
{
    std::optional<QStringConverter::Encoding> seize = QStringConverter::encodingForData(octets);
    if (seize == QStringConverter::Utf16LE || seize == QStringConverter::Utf16BE) return QStringDecoder(*seize)(octets);
    auto decodeur = QStringDecoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString texte = decodeur(octets);
    if (decodeur.hasError()) texte = QString::fromLatin1(octets);
    return texte;
}

QStringList LireLignes(const QString& chemin, bool* lu = nullptr, QByteArray* contenu = nullptr)
{
    QFile f(chemin);
    if (lu) *lu = !f.exists();
    if (!f.open(QIODevice::ReadOnly)) return {};
    if (lu) *lu = true;
    const QByteArray octets = f.readAll();
    if (contenu) *contenu = octets;
    QString texte = Decoder(octets);
    if (texte.startsWith(QChar(0xFEFF))) texte.remove(0, 1);
    // Lines end with CR LF, LF, or a lone CR (as older editors end them).
    texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texte.replace('\r', '\n');
    QStringList lignes = texte.split('\n');
    if (!lignes.isEmpty() && lignes.last().isEmpty()) lignes.removeLast();
    return lignes;
}

// The section's name when the line is a section header.
bool EstSection(const QString& ligne, QString& nom)
{
    const QString t = ligne.trimmed();
    if (!t.startsWith('[')) return false;
    const int fin = t.indexOf(']');
    nom = (fin < 0 ? t.mid(1) : t.mid(1, fin - 1)).trimmed();
    return true;
}

bool EstCle(const QString& ligne, const QString& cle, QString* valeur = nullptr)
{
    const int egal = ligne.indexOf('=');
    if (egal < 0) return false;
    if (ligne.left(egal).trimmed().compare(cle.trimmed(), Qt::CaseInsensitive) != 0) return false;
    if (valeur) {
        QString v = ligne.mid(egal + 1).trimmed();
        if (v.size() >= 2 && ((v.startsWith('"') && v.endsWith('"')) || (v.startsWith('\'') && v.endsWith('\''))))
            v = v.mid(1, v.size() - 2);
        *valeur = v;
    }
    return true;
}

bool MemeSection(const QString& a, const QString& b) { return a.compare(b.trimmed(), Qt::CaseInsensitive) == 0; }

} // namespace

QString CheminProfil(const QString& chemin)
{
    const QFileInfo info(chemin);
    if (info.exists()) return chemin;
    const QDir dossier = info.absoluteDir();
    for (const QString& nom : dossier.entryList(QDir::Files | QDir::Hidden)) {
        if (nom.compare(info.fileName(), Qt::CaseInsensitive) == 0) return dossier.filePath(nom);
    }
    return chemin;
}

QString LireProfil(const QString& section, const QString& cle, const QString& defaut, const QString& chemin)
{
    const QStringList lignes = LireLignes(CheminProfil(chemin));
    bool dedans = false;
    for (const QString& ligne : lignes) {
        QString nom;
        if (EstSection(ligne, nom)) {
            dedans = MemeSection(nom, section);
            continue;
        }
        QString valeur;
        if (dedans && EstCle(ligne, cle, &valeur)) return valeur;
    }
    return defaut;
}

bool EcrireProfil(const QString& section, const QString& cle, const QString& valeur, const QString& chemin)
{
    const QString fichier = CheminProfil(chemin);
    bool lu = false;
    QByteArray ancien;
    QStringList lignes = LireLignes(fichier, &lu, &ancien);
    // A file that is there but cannot be read is never rewritten from nothing.
    if (!lu) return false;
    // A file with something in it but no section read from it is kept beside the new one: its
    // settings may be in a form this reader does not know.
    const bool sansSection = std::none_of(lignes.begin(), lignes.end(), [](const QString& l) {
        QString nom;
        return EstSection(l, nom);
    });
    if (sansSection && !ancien.trimmed().isEmpty()) {
        if (!RemplacerFichier(fichier + QStringLiteral(".bak"), ancien)) return false;
        lignes.clear();
    }
    // A value stays on its key's line: a line break in it (a name the base holds with one) is
    // written as a space, so that it adds no line, key or section to the file.
    QString surUneLigne = valeur;
    surUneLigne.replace('\r', ' ').replace('\n', ' ');
    const QString nouvelle = cle + '=' + surUneLigne;
    int debut = -1; // header line of the section
    int fin = -1;   // last line of the section holding something
    bool remplacee = false;
    for (int i = 0; i < lignes.size() && !remplacee; ++i) {
        QString nom;
        if (EstSection(lignes[i], nom)) {
            if (debut >= 0) break;
            if (MemeSection(nom, section)) debut = fin = i;
            continue;
        }
        if (debut < 0) continue;
        if (EstCle(lignes[i], cle)) {
            lignes[i] = nouvelle;
            remplacee = true;
        } else if (!lignes[i].trimmed().isEmpty()) {
            fin = i;
        }
    }
    if (!remplacee) {
        if (debut >= 0) {
            lignes.insert(fin + 1, nouvelle);
        } else {
            if (!lignes.isEmpty() && !lignes.last().trimmed().isEmpty()) lignes << QString();
            lignes << '[' + section + ']' << nouvelle;
        }
    }
    return RemplacerFichier(fichier, (lignes.join(QChar('\n')) + QChar('\n')).toUtf8());
}

} // namespace plateforme
