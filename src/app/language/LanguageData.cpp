/*
 * Holds the interface texts in nine languages in one constant table and answers two questions
 * about it: the text for a term in a language, and the term for a name. Position is what links the
 * table to the enumerations: a row's index is the value of its term and a column's index the value
 * of its language, so both lookups depend on that order. Assertions after the table stop the build
 * when the number of rows is wrong or a row is too short. Nothing is built or changed at run time,
 * so the calls need no set-up and no order.
 */
#include "app/language/LanguageData.h"

#include <algorithm>
#include <array>

namespace game::LanguageData {

using namespace LanguageConfig;

namespace {

// One term with its texts. Both members are views of string literals, so a row owns no memory and
// the whole table can be a constant that the assertions read while compiling. Whatever is put here
// must last as long as the program, as a literal does.
struct Row {
    // The enumerator spelled as a string, letter for letter, odd spellings included:
    // "AleadyHaveAnAccount" is found and "AlreadyHaveAnAccount" is not. The compiler does not
    // compare this string with the enumerator, so renaming one means renaming the other by hand,
    // along with any text that asks for the term by name.
    std::string_view name;
    // Indexed by LanguageType. The length follows MAX_LANGUAGE, so a language added before Max
    // lengthens the array in every row at once, and rows that have no text for it yet end in an
    // empty view, which the second assertion rejects. A text too many does not compile either. A
    // language put between two others would need its text at that same place in each row.
    std::array<std::string_view, MAX_LANGUAGE> texts;
};

// In the order of the two enumerations.
constexpr Row Data[] = {
    {"EditYourProfile", {"Edit Your Profile", "Modifier le profil", "Profil bearbeiten", "Edite seu perfil", "Edita tu perfil", "Edit Profil Anda", "プロフィール編集", "تعديل ملفك الشخصي", "Sunting Profil Anda"}},
    {"EditYourAvatorAndName", {"Edit your avatar and name", "Modifiez votre avatar et votre nom", "Avatar und Namen bearbeiten", "Edite seu avatar e nome", "Edita tu avatar y tu nombre", "Edit avatar dan nama Anda", "アバターと名前を編集", "عدّل صورتك واسمك", "Sunting avatar dan nama anda"}},
    {"AleadyHaveAnAccount", {"Already have an account?", "Vous avez déjà un compte ?", "Du hast schon ein Konto?", "Já tem uma conta?", "¿Ya tienes una cuenta?", "Sudah punya akun?", "アカウントをお持ちですか？", "هل لديك حساب بالفعل؟", "Sudah mempunyai akaun?"}},
    {"SIGN_IN", {"SIGN IN", "SE CONNECTER", "ANMELDEN", "ENTRAR", "INICIAR SESIÓN", "MASUK", "ログイン", "تسجيل الدخول", "LOG MASUK"}},
    {"EnterName", {"Enter name", "Saisissez un nom", "Namen eingeben", "Digite o nome", "Escribe un nombre", "Masukkan nama", "名前を入力", "أدخل الاسم", "Masukkan nama"}},
    {"Apply", {"Apply", "Appliquer", "Übernehmen", "Aplicar", "Aplicar", "Terapkan", "適用", "تطبيق", "Guna"}},
    {"Next", {"Next", "Suivant", "Weiter", "Avançar", "Siguiente", "Lanjut", "次へ", "التالي", "Seterusnya"}},
    {"SignIn", {"Sign In", "Se connecter", "Anmelden", "Entrar", "Iniciar sesión", "Masuk", "ログイン", "تسجيل الدخول", "Log Masuk"}},
    {"Email", {"Email", "E-mail", "E-Mail", "E-mail", "Correo", "Email", "メールアドレス", "البريد الإلكتروني", "E-mel"}},
    {"PleaseEnterTheEmail", {"Please enter the email", "Saisissez votre e-mail", "Bitte E-Mail eingeben", "Digite o e-mail", "Escribe tu correo", "Silakan masukkan email", "メールアドレスを入力してください", "يرجى إدخال البريد الإلكتروني", "Sila masukkan e-mel"}},
    {"Password", {"Password", "Mot de passe", "Passwort", "Senha", "Contraseña", "Kata sandi", "パスワード", "كلمة المرور", "Kata laluan"}},
    {"InputPasswordPlaceholder", {"Set 6~16 digit password", "Mot de passe de 6 à 16 caractères", "Passwort mit 6 bis 16 Zeichen", "Senha de 6 a 16 caracteres", "Contraseña de 6 a 16 caracteres", "Buat kata sandi 6~16 karakter", "6～16文字のパスワードを設定", "اختر كلمة مرور من 6 إلى 16 خانة", "Tetapkan kata laluan 6~16 aksara"}},
    {"ForgotPassword", {"Forgot password?", "Mot de passe oublié ?", "Passwort vergessen?", "Esqueceu a senha?", "¿Olvidaste la contraseña?", "Lupa kata sandi?", "パスワードをお忘れですか？", "هل نسيت كلمة المرور؟", "Lupa kata laluan?"}},
    {"EmailFormatError", {"That is not a valid email", "Cet e-mail n’est pas valide", "Diese E-Mail ist ungültig", "Este e-mail não é válido", "Este correo no es válido", "Email tidak valid", "メールアドレスが正しくありません", "البريد الإلكتروني غير صالح", "E-mel tidak sah"}},
    {"PasswordFormatError", {"Use 6 to 16 characters", "Utilisez 6 à 16 caractères", "Verwende 6 bis 16 Zeichen", "Use de 6 a 16 caracteres", "Usa de 6 a 16 caracteres", "Gunakan 6 hingga 16 karakter", "6～16文字で入力してください", "استخدم من 6 إلى 16 خانة", "Gunakan 6 hingga 16 aksara"}},
    {"ForgotPasswordTip", {"Enter your email and we will help you reset your password.", "Saisissez votre e-mail pour réinitialiser votre mot de passe.", "Gib deine E-Mail ein, um dein Passwort zurückzusetzen.", "Digite seu e-mail para redefinir sua senha.", "Escribe tu correo para restablecer tu contraseña.", "Masukkan email untuk mengatur ulang kata sandi Anda.", "パスワードを再設定するにはメールアドレスを入力してください。", "أدخل بريدك الإلكتروني لإعادة تعيين كلمة المرور.", "Masukkan e-mel untuk menetapkan semula kata laluan anda."}},
    {"Submit", {"Submit", "Envoyer", "Senden", "Enviar", "Enviar", "Kirim", "送信", "إرسال", "Hantar"}},
    {"Oops", {"Oops!", "Oups !", "Hoppla!", "Opa!", "¡Vaya!", "Ups!", "おっと！", "عذرًا!", "Alamak!"}},
    {"OK", {"OK", "OK", "OK", "OK", "Aceptar", "OK", "OK", "حسنًا", "OK"}},
    {"ReSubmitTip", {"You are disconnected,\nplease check your network connection and re-submit.", "Vous êtes hors ligne,\nvérifiez votre connexion et renvoyez le score.", "Du bist offline,\nbitte prüfe deine Verbindung und sende erneut.", "Você está desconectado,\nverifique sua conexão e envie novamente.", "No tienes conexión,\ncomprueba tu red y vuelve a enviar.", "Koneksi terputus,\nperiksa jaringan Anda lalu kirim ulang.", "接続が切れました。\nネットワークを確認して再送信してください。", "انقطع الاتصال،\nيرجى التحقق من الشبكة وإعادة الإرسال.", "Sambungan terputus,\nsila semak rangkaian anda dan hantar semula."}},
    {"FailedLoadAd", {"Failed to load the video,please try again", "Impossible de charger la vidéo, réessayez", "Das Video wurde nicht geladen, bitte versuche es erneut", "Falha ao carregar o vídeo, tente novamente", "No se pudo cargar el vídeo, inténtalo de nuevo", "Gagal memuat video, silakan coba lagi", "動画を読み込めませんでした。もう一度お試しください", "تعذّر تحميل الفيديو، يرجى المحاولة مرة أخرى", "Gagal memuatkan video, sila cuba lagi"}},
    {"GameTimeOutScoreTip", {"Game timeout, the score will be 0 points", "Temps écoulé, le score sera de 0 point", "Zeit überschritten, das Spiel zählt 0 Punkte", "Tempo esgotado, a pontuação será 0", "Tiempo agotado, la puntuación será 0", "Waktu habis, skor menjadi 0 poin", "時間切れのため、スコアは0点になります", "انتهى وقت اللعبة، ستكون النتيجة 0 نقطة", "Masa tamat, skor menjadi 0 mata"}},
    {"AccountIsLogged", {"This account is already logged in", "Ce compte est déjà connecté", "Dieses Konto ist bereits angemeldet", "Esta conta já está conectada", "Esta cuenta ya tiene la sesión iniciada", "Akun ini sudah masuk", "このアカウントはログイン済みです", "هذا الحساب مسجّل الدخول بالفعل", "Akaun ini sudah dilog masuk"}},
    {"LocationNotSupported", {"Your location is not supported", "Votre région n’est pas prise en charge", "Dein Standort wird nicht unterstützt", "Sua localização não é atendida", "Tu ubicación no está admitida", "Lokasi Anda tidak didukung", "お住まいの地域には対応していません", "موقعك غير مدعوم", "Lokasi anda tidak disokong"}},
    {"EmailSent", {"The email has been sent!", "L’e-mail a été envoyé !", "Die E-Mail wurde gesendet!", "O e-mail foi enviado!", "¡Correo enviado!", "Email telah dikirim!", "メールを送信しました！", "تم إرسال البريد الإلكتروني!", "E-mel telah dihantar!"}},
    {"FrequentOperation", {"Frequent operation, please wait", "Trop de tentatives, patientez", "Zu viele Versuche, bitte warte kurz", "Muitas tentativas, aguarde", "Demasiados intentos, espera un momento", "Terlalu sering, harap tunggu", "操作が多すぎます。しばらくお待ちください", "محاولات كثيرة، يرجى الانتظار", "Terlalu kerap, sila tunggu"}},
    {"Congratulations", {"Congratulations!", "Félicitations !", "Glückwunsch!", "Parabéns!", "¡Enhorabuena!", "Selamat!", "おめでとう！", "تهانينا!", "Tahniah!"}},
    {"ReadyRealMatch", {"You are ready for a real match!", "Place à un vrai match !", "Du bist bereit für ein echtes Match!", "Agora é hora de uma partida de verdade!", "¡Ya puedes jugar una partida de verdad!", "Anda siap untuk pertandingan sungguhan!", "本番の対戦に挑みましょう！", "أنت جاهز لمباراة حقيقية!", "Anda bersedia untuk perlawanan sebenar!"}},
    {"PlayNow", {"Play Now", "Jouer", "Jetzt spielen", "Jogar agora", "Jugar ahora", "Main Sekarang", "今すぐプレイ", "العب الآن", "Main Sekarang"}},
    {"DaubAnyNumber", {"Daub any number you like", "Cochez le numéro de votre choix", "Markiere eine beliebige Zahl", "Marque o número que quiser", "Marca el número que quieras", "Tandai angka mana saja", "好きな数字をマークしよう", "علّم أي رقم تريده", "Tanda mana-mana nombor"}},
    {"WildBallGetNovice", {"You got a Wild Ball!", "Vous avez une boule joker !", "Du hast eine Jokerkugel!", "Você ganhou uma Bola Curinga!", "¡Tienes una bola comodín!", "Anda mendapat Bola Bebas!", "ワイルドボールを獲得！", "حصلت على كرة الجوكر!", "Anda mendapat Bola Bebas!"}},
    {"WildBall", {"Wild Ball", "Boule joker", "Jokerkugel", "Bola Curinga", "Bola comodín", "Bola Bebas", "ワイルドボール", "كرة الجوكر", "Bola Bebas"}},
    {"TapItToDaub", {"Tap it to daub", "Touchez pour cocher", "Zum Markieren antippen", "Toque para marcar", "Toca para marcar", "Ketuk untuk menandai", "タップしてマーク", "اضغط لتعليمه", "Ketik untuk menanda"}},
    {"DaubOneOfFour", {"Pick one of four numbers to daub", "Choisissez l’un des quatre numéros", "Wähle eine von vier Zahlen", "Escolha um dos quatro números", "Elige uno de los cuatro números", "Pilih satu dari empat angka", "4つの数字から1つ選ぼう", "اختر رقمًا من أربعة لتعليمه", "Pilih satu daripada empat nombor"}},
    {"GoldenBallGetNovice", {"You got a Golden Ball!", "Vous avez une boule d’or !", "Du hast eine Goldkugel!", "Você ganhou uma Bola Dourada!", "¡Tienes una bola dorada!", "Anda mendapat Bola Emas!", "ゴールデンボールを獲得！", "حصلت على الكرة الذهبية!", "Anda mendapat Bola Emas!"}},
    {"GoldenBall", {"Golden Ball", "Boule d’or", "Goldkugel", "Bola Dourada", "Bola dorada", "Bola Emas", "ゴールデンボール", "الكرة الذهبية", "Bola Emas"}},
    {"FindCalledNumberToDaub", {"Find the called number and daub it", "Trouvez le numéro annoncé et cochez-le", "Finde die gezogene Zahl und markiere sie", "Encontre o número sorteado e marque-o", "Busca el número cantado y márcalo", "Temukan angka yang dipanggil lalu tandai", "呼ばれた数字を探してマークしよう", "ابحث عن الرقم المُعلن وعلّمه", "Cari nombor yang dipanggil dan tandakannya"}},
    {"PracticeGameFirst", {"Practice first", "D’abord, un entraînement", "Erst einmal üben", "Treine primeiro", "Practica primero", "Latihan dulu", "まずは練習", "تدرّب أولًا", "Berlatih dahulu"}},
    {"PracticeGameFirstTip", {"Let's learn the basics in a practice game.", "Découvrons les bases dans une partie d’entraînement.", "Lerne die Grundlagen in einem Übungsspiel.", "Vamos aprender o básico em uma partida de treino.", "Aprendamos lo básico en una partida de práctica.", "Mari pelajari dasarnya dalam permainan latihan.", "練習ゲームで基本を覚えましょう。", "لنتعلّم الأساسيات في لعبة تدريبية.", "Mari pelajari asasnya dalam permainan latihan."}},
    {"AppScoreTip", {"Having fun? Please rate us!", "Le jeu vous plaît ? Notez-nous !", "Macht es Spaß? Bewerte uns!", "Está gostando? Avalie-nos!", "¿Te diviertes? ¡Valóranos!", "Seru? Beri kami nilai!", "楽しんでいますか？評価をお願いします！", "هل تستمتع؟ قيّمنا من فضلك!", "Seronok? Sila nilai kami!"}},
    {"Collect", {"Collect", "Récupérer", "Abholen", "Coletar", "Recoger", "Ambil", "受け取る", "استلام", "Kutip"}},
    {"DailySignPageTip", {"Come back every day for a new reward!", "Revenez chaque jour pour une nouvelle récompense !", "Komm jeden Tag für eine neue Belohnung wieder!", "Volte todos os dias para ganhar um novo prêmio!", "¡Vuelve cada día por un nuevo premio!", "Kembali setiap hari untuk hadiah baru!", "毎日ログインして報酬をもらおう！", "عُد كل يوم لتحصل على مكافأة جديدة!", "Kembali setiap hari untuk ganjaran baharu!"}},
    {"Registration", {"Registration", "Inscription", "Registrierung", "Cadastro", "Registro", "Pendaftaran", "アカウント登録", "التسجيل", "Pendaftaran"}},
    {"DoubleCheckEmailTip", {"Please double-check your email.", "Vérifiez bien votre e-mail.", "Bitte prüfe deine E-Mail genau.", "Confira bem o seu e-mail.", "Revisa bien tu correo.", "Periksa kembali email Anda.", "メールアドレスをもう一度ご確認ください。", "يرجى التأكد من بريدك الإلكتروني.", "Sila semak semula e-mel anda."}},
    {"NeedHelp", {"Need help?", "Besoin d’aide ?", "Brauchst du Hilfe?", "Precisa de ajuda?", "¿Necesitas ayuda?", "Butuh bantuan?", "お困りですか？", "هل تحتاج إلى مساعدة؟", "Perlukan bantuan?"}},
    {"Register", {"Register", "S’inscrire", "Registrieren", "Cadastrar", "Registrarse", "Daftar", "登録", "إنشاء حساب", "Daftar"}},
    {"CONTACT_US", {"CONTACT US", "NOUS CONTACTER", "KONTAKT", "FALE CONOSCO", "CONTÁCTANOS", "HUBUNGI KAMI", "お問い合わせ", "اتصل بنا", "HUBUNGI KAMI"}},
    {"Menu", {"Menu", "Menu", "Menü", "Menu", "Menú", "Menu", "メニュー", "القائمة", "Menu"}},
    {"SwitchAccount", {"Switch Account", "Changer de compte", "Konto wechseln", "Trocar de conta", "Cambiar de cuenta", "Ganti Akun", "アカウント切り替え", "تبديل الحساب", "Tukar Akaun"}},
    {"HowToPlay", {"? How To Play", "? Comment jouer", "? Spielanleitung", "? Como jogar", "? Cómo jugar", "? Cara Bermain", "? 遊び方", "؟ طريقة اللعب", "? Cara Bermain"}},
    {"Support", {"Support", "Assistance", "Support", "Suporte", "Asistencia", "Dukungan", "サポート", "الدعم", "Sokongan"}},
    {"FAQ", {"FAQ", "FAQ", "FAQ", "Perguntas frequentes", "Preguntas frecuentes", "Tanya Jawab", "よくある質問", "الأسئلة الشائعة", "Soalan Lazim"}},
    {"Sound", {"Sound", "Son", "Ton", "Som", "Sonido", "Suara", "効果音", "الصوت", "Bunyi"}},
    {"Music", {"Music", "Musique", "Musik", "Música", "Música", "Musik", "音楽", "الموسيقى", "Muzik"}},
    {"Vibration", {"Vibration", "Vibration", "Vibration", "Vibração", "Vibración", "Getaran", "バイブレーション", "الاهتزاز", "Getaran"}},
};
// Vibration is the last term, with the value 54, so 55 rows are expected. A term inserted before
// it without a row raises the right side to 56 and stops the build, and so does a row without a
// term. A term appended after Vibration has to take its place in this line, or the count would not
// cover it. Only the number is compared: two rows that have changed places still pass, so their
// order has to be kept by hand.
static_assert(std::size(Data) == static_cast<std::size_t>(LanguageTerms::Vibration) + 1);
// An initialiser that is too short leaves the remaining elements as empty views, and the last
// element is then among them, so looking at the last one is enough to find a row with too few
// texts. With eight texts, the indexes 0 to 7 are filled and 8, where Malay belongs, is empty. A
// text forgotten in the middle is found the same way, because the later ones move up by one. An
// empty string written out in the middle is not noticed.
static_assert(std::ranges::none_of(Data, [](const Row& row) { return row.texts.back().empty(); }), "a text is missing");

} // namespace

// Goes straight to the cell, without a search: SIGN_IN and German are row 3 and column 2, which
// gives "ANMELDEN". The view that comes back points to a literal, so a caller may keep it for the
// whole run without copying the text. There is no fallback to English or to the term's name; what
// stands in the cell is what the caller gets.
std::string_view Text(LanguageTerms term, LanguageType language) {
    // The row index is not checked, so the term must be a real enumerator, and a number cast to
    // LanguageTerms has to lie between 0 and 54. The column is checked by at(): Max has the value
    // 9 while the last column is 8, so passing it throws std::out_of_range instead of reading past
    // the row.
    return Data[static_cast<int>(term)].texts.at(static_cast<int>(language));
}

// The way back from a name held as a string to its term. Case and underscores count: "SIGN_IN"
// gives row 3, "SignIn" gives row 7 and "signin" gives nothing. An empty name gives nothing
// either, since no row has one, which is why LanguageText reports a term that was left empty.
std::optional<LanguageTerms> FindTerm(std::string_view name) {
    // Compares the names from the first row on, up to 55 of them. The names are unique; if one
    // stood there twice, the earlier row would win. As the table is an array, the result is a
    // plain pointer, which the subtraction below relies on.
    const Row* row = std::ranges::find(Data, name, &Row::name);
    // Without a match the search returns the end of the table. That has to be sorted out before
    // the cast, because its distance from the start is 55, which is no term.
    if (row == std::end(Data)) return std::nullopt;
    // The distance from the first row is the term's value only because the rows keep the
    // enumeration's order. For "WildBall" it is 31, the value of that enumerator. A row in the
    // wrong place would return another term although its name matched.
    return static_cast<LanguageTerms>(row - Data);
}

} // namespace game::LanguageData
